/*
 * Turns a beat's notes and effects into timed events in the context's pile. These are note on/off
 * pairs, with the octave partner of a doubled string, wheel steps for bends, slides and vibratos,
 * and re-struck notes for trills and tremolo picking. RoueCourbe and RoueDemiTons map hundredths
 * of a tone or semitones to 7-bit wheel values around CentreRoue, on a finer scale when limitBend
 * holds. Every wheel event goes to the effects channel, shifted by c.W0. ContexteAccord works out
 * each string's sounding length on first use and caches it.
 */
#include "EffetsSon.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>

#include "GenerateurCanaux.h"

namespace tablo {

namespace {

// On a track flagged DouzeStrings, strings 3 and up are doubled by an octave string.
bool DouzeCordes(const ContexteAccord& c, int corde) { return c.Piste->DouzeStrings && corde > 2; }

void Allumer(const ContexteAccord& c, int canal, int corde, int touche, int velocite, double t) {
    // The octave string gets 80 % of the velocity: 95 gives 76.
    c.Pile->Inserer(t, Statut(NoteOn, canal), Octet7(touche), Octet7(velocite));
    // The octave string of a pair sounds a little after its partner; above the MIDI range it is left out.
    if (DouzeCordes(c, corde) && touche + 12 <= 127)
        c.Pile->Inserer(t + 4, Statut(NoteOn, canal), Octet7(touche + 12), Octet7(std::lround(ArrondiPair(velocite * 8 / 10.0))));
}

void Eteindre(const ContexteAccord& c, int canal, int corde, int touche, double t, double tOctave) {
    // Note offs always use velocity 80. The octave string can stop at its own time.
    c.Pile->Inserer(t, Statut(NoteOff, canal), Octet7(touche), 80);
    if (DouzeCordes(c, corde) && touche + 12 <= 127) c.Pile->Inserer(tOctave, Statut(NoteOff, canal), Octet7(touche + 12), 80);
}

// The value of a curve at positions that never go back, as cEffet_Bend::ValeurA gives it: the
// segment found for one step is where the search for the next starts.
class LectureCourbe {
public:
    LectureCourbe(const cEffet_Bend& courbe, bool vibratoNote) : points_(courbe.Points), vibratoNote_(vibratoNote) {}

    // Moves `i_` to the first point past p, then interpolates between the point before it and that
    // point. For example, with points (0, 0) and (60, 100), p = 30 gives 50. Before the first
    // point the value is zero.
    ValeurCourbe A(int p) {
        const std::size_t n = points_.size();
        while (i_ + 1 < n && p >= points_[i_].Position) ++i_;
        if (i_ == 0) return {};
        const cEffet_Forme& a = points_[i_ - 1];
        const cEffet_Forme& b = points_[i_];
        // A segment of zero or negative length gives a zero value.
        if (b.Position <= a.Position) return {};
        ValeurCourbe r;
        // A point's own vibrato wins; otherwise a vibrato note gets vibrato 1 on flat segments
        // only.
        r.Vibrato = a.Vibrato != 0 ? a.Vibrato : vibratoNote_ && a.Valeur == b.Valeur ? 1 : 0;
        const double v = a.Valeur + static_cast<double>(b.Valeur - a.Valeur) * (p - a.Position) / (b.Position - a.Position);
        r.Valeur = static_cast<int>(ArrondiPair(v));
        return r;
    }

    // When the value at p lies on a flat stretch of the curve without vibrato, the position
    // where that stretch ends (past the last point: never); otherwise -1.
    int FinPalier(int p) const {
        const std::size_t n = points_.size();
        // Before the first point the value is flat up to that point; with no points it never ends.
        if (i_ == 0) return n == 0 ? INT_MAX : points_[0].Position;
        const cEffet_Forme& a = points_[i_ - 1];
        const cEffet_Forme& b = points_[i_];
        if (a.Vibrato != 0 || vibratoNote_ || a.Valeur != b.Valeur || b.Position <= a.Position) return -1;
        // On the last segment the stretch ends at its end point while p lies before it, and never
        // once p has passed it.
        return i_ + 1 < n || p < b.Position ? b.Position : INT_MAX;
    }

private:
    // Holds a reference, so the curve must outlive the reader.
    const decltype(cEffet_Bend::Points)& points_;
    bool vibratoNote_;
    std::size_t i_ = 0;
};

int CanalRefrappe(const ContexteAccord& c, int corde) {
    // A re-strike uses the effects channel when the string's effects are linked or the beat uses
    // that channel.
    return c.Son(corde).EffetsLies || c.UtiliseCanalE ? c.CanalE : c.Canal;
}

}  // namespace

// The cache is indexed by the string number, clamped to 0..MaxCordes.
const Sonorite& ContexteAccord::Son(int corde) const {
    std::optional<Sonorite>& s = sons_[static_cast<size_t>(std::clamp(corde, 0, MaxCordes))];
    if (!s) s = DureeSonore(*Song, Position(corde));
    return *s;
}

double ContexteAccord::PlusLongueSonore() const {
    double m = 0;
    for (int k = 1; k <= Accord->NbNotes(); ++k)
        if (Accord->Notes[static_cast<size_t>(k - 1)].Genre == NoteNormale) m = std::max(m, Son(k).Ticks);
    return m;
}

// Dynamic is clamped to 1..8 and mapped to 15, 31, and so on up to 127.
int Velocite(int dynamic) { return 16 * std::clamp(dynamic, 1, 8) - 1; }

int VelociteRefrappe(int dynamic) {
    // The same scale at 80 %: dynamic 8 gives 102.4, rounded to 102, minus 1, which is 101.
    return static_cast<int>(ArrondiPair(16.0 * std::clamp(dynamic, 1, 8) * 8 / 10)) - 1;
}

int FretteJouee(const cPiste& t, int corde, int frette) {
    // On string 5 of a track flagged Banjo5Cordes, a fretted value plays 5 lower; an open string
    // stays 0.
    return t.Banjo5Cordes && corde == 5 && frette > 0 ? frette - 5 : frette;
}

int Touche(const cPiste& t, int corde, int frette, int harmonique) {
    if (corde < 1 || corde > MaxCordes) return -1;
    // Key = played fret + string tuning + capo + harmonic offset. It is summed in long, and any
    // key outside 0..127 gives -1.
    const long k = static_cast<long>(FretteJouee(t, corde, frette)) + t.Accordage[corde] + t.Capo + harmonique;
    return k >= 0 && k <= 127 ? static_cast<int>(k) : -1;
}

int DecalageHarmonique(const cNote& note) {
    if (!note.Effets) return 0;
    switch (note.Effets->Harmonic) {
    case 1:
        switch (note.Frette) {
        // Each listed fret gets a fixed total with its fret: for example fret 7 adds 12, so the
        // key is open + 19.
        case 4: case 9: case 16: return 28 - note.Frette;
        case 5: case 24: return 24 - note.Frette;
        case 7: case 19: return 19 - note.Frette;
        default: return 0;
        }
    case 15: return 19;
    case 17: return 24;
    case 22: return 12;
    case 3: case 4: case 5: return 12;
    default: return 0;
    }
}

int RoueCourbe(double centiemes, bool limitBend, int decalage) {
    // With limitBend, 100 hundredths give 64 steps from the centre; without it, 600 do. Results
    // are clamped to 0..127.
    const double pas = limitBend ? centiemes * 64 / 100 : centiemes * 64 / 600;
    return std::clamp(static_cast<int>(ArrondiPair(pas)) + decalage + CentreRoue, 0, 127);
}

int RoueDemiTons(double demiTons, bool limitBend, int decalage) {
    // Same scales in semitones: 2 semitones with limitBend, or 12 without, give 64 steps.
    const double pas = limitBend ? demiTons * 32 : demiTons * 64 / 12;
    return std::clamp(static_cast<int>(ArrondiPair(pas)) + decalage + CentreRoue, 0, 127);
}

void Roue(const ContexteAccord& c, double temps, int valeur) {
    // Only the second data byte carries the wheel value.
    c.Pile->Inserer(temps, Statut(PitchWheel, c.CanalE), 0, Octet7(valeur));
}

void NoteJouee(const ContexteAccord& c, int canal, int corde, int touche, int velocite, double on, double off) {
    Allumer(c, canal, corde, touche, velocite, on);
    // A note off never precedes its note on, so that no note is left hanging.
    Eteindre(c, canal, corde, touche, std::max(off, on), std::max(off, on + 4));
}

void RendreCourbe(const ContexteAccord& c, const cEffet_Bend& courbe, double longueur, double origine,
                  bool vibratoNote) {
    // A zero, negative or NaN length sends nothing, not even the centre.
    if (!(longueur > 0)) return;
    static constexpr int phases[4] = {10, 0, -10, 0};
    int phase = 0, precedente = -1;
    LectureCourbe lecture(courbe, vibratoNote);
    // Maps a time to the curve's scale of 0..PositionMaxForme.
    const auto position = [&](double t) { return static_cast<int>(ArrondiPair(t / longueur * PositionMaxForme)); };
    for (double t = 0; t <= longueur;) {
        const int p = position(t);
        const ValeurCourbe v = lecture.A(p);
        // A damaged byte is no reason for a step of minutes or of no time at all.
        const int m = std::clamp(v.Vibrato, 0, 3);
        int b = v.Valeur;
        if (m > 0) {
            // The vibrato swings around the curve: lifted off 0 and, within one tone, off the top.
            if (b == 0) b += 10;
            if (c.LimitBend && b == 100) b -= 10;
            // The swing cycles +10, 0, -10, 0 hundredths, one phase per step.
            b += phases[phase];
            phase = (phase + 1) % 4;
        }
        const int roue = RoueCourbe(b, c.LimitBend, c.Decalage);
        // Without vibrato a value is sent only when it changes.
        if (roue != precedente || m > 0) Roue(c, t + c.W0 + origine, roue);
        precedente = roue;
        // Steps are 16 ticks without vibrato; vibrato levels 1 to 3 lengthen them to 32, 48 or 64.
        t += 16 * (m + 1);
        // Along a flat stretch every step gives the same wheel value and sends nothing: go
        // straight to the first step past it.
        if (m == 0) {
            const int fin = lecture.FinPalier(p);
            if (fin == INT_MAX) break;
            if (fin >= 0) {
                // Jumps to about one step before the stretch's estimated end; fin - 0.5 allows for
                // positions being rounded. The loop that follows then reaches the first step whose
                // position is at or past fin.
                const double estime = std::floor(((fin - 0.5) / PositionMaxForme * longueur - t) / 16);
                if (estime > 1) t += 16 * (estime - 1);
                while (t <= longueur && position(t) < fin) t += 16;
            }
        }
    }
    // Back to the centre once the last step has been sent, the swing delay included.
    Roue(c, origine + c.W0 + longueur, CentreRoue);
}

void RendreVibrato(const ContexteAccord& c, const ContexteNote& n, double longueur) {
    bool haut = false;
    // Every 80 ticks from the note's start, the wheel alternates between 0 and 18 hundredths,
    // starting at 0.
    for (double t = 80; t <= longueur; t += 80, haut = !haut)
        Roue(c, t + c.W0 + n.T, RoueCourbe(haut ? 18 : 0, c.LimitBend, c.Decalage));
    Roue(c, n.T + c.W0 + std::max(longueur, 0.0), CentreRoue);
}

void RendreWideVibrato(const ContexteAccord& c, double longueur) {
    bool haut = false;
    // Swings ±40 hundredths every 100 ticks, timed from c.X, the beat's time, rather than from the
    // note.
    for (double t = 100; t <= longueur; t += 100, haut = !haut)
        Roue(c, t + c.W0 + c.X, RoueCourbe(haut ? 40 : -40, c.LimitBend, c.Decalage));
    Roue(c, c.X + c.W0 + std::max(longueur, 0.0), CentreRoue);
}

void RendreSlide(const ContexteAccord& c, const ContexteNote& n, double longueur, double longueurFin) {
    const int genre = n.Note->Effets->Slide;
    const int f = FretteJouee(*c.Piste, n.Corde, n.Note->Frette);
    int cible = f;
    // Types 1 and 2 slide to the fret of the next note on this string and need a normal note
    // there. Type 3 goes four frets down, never below -1, and type 4 goes four up.
    if (genre == 1 || genre == 2) {
        const std::optional<PositionNote>& suivante = c.Son(n.Corde).Suivante;
        const cNote* s = suivante ? NoteA(*c.Song, *suivante) : nullptr;
        if (!s || s->Genre != NoteNormale) return;
        cible = FretteJouee(*c.Piste, n.Corde, s->Frette);
    } else if (genre == 3) {
        cible = std::max(f - 4, -1);
    } else if (genre == 4) {
        cible = f + 4;
    } else {
        return;
    }
    if (!(longueur > 0)) return;
    const int h = std::abs(cible - f);
    const int sens = cible > f ? 1 : (cible < f ? -1 : 0);
    // For example, h = 5 and longueur = 480 give debut 240 and pas 60. Steps of 1 to 4 semitones
    // land at 240, 300, 360 and 420; the step at 480 falls at the end and is not sent.
    const double debut = h < 2 ? 0.8 * longueur : longueur / 2;
    const double pas = h < 2 ? 0.2 * longueur : longueur / 2 / (h - 1);
    const double base = n.T + c.W0;
    int i = 0;
    double pos = debut;
    // A tiny tolerance keeps the last position, computed as a sum, from landing just below the end.
    for (; pos < longueur - 1e-9; pos = debut + (++i) * pas)
        Roue(c, ArrondiPair(pos) + base, RoueDemiTons(sens * (i + 1), c.LimitBend, c.Decalage));
    if (longueurFin != longueur) {
        const int roue = RoueDemiTons(sens * h, c.LimitBend, c.Decalage);
        Roue(c, ArrondiPair(pos) + base, roue);
        // The full slide stays on the wheel when the sounding length differs, and its offset from
        // the centre is recorded in the pile.
        c.Pile->DecalagePitch = roue - CentreRoue;
    }
    Roue(c, base + longueurFin, CentreRoue);
}

void RendreSlideIn(const ContexteAccord& c, const ContexteNote& n) {
    const int sens = n.Note->Effets->Slide == -1 ? -1 : 1;
    const double base = n.T + c.W0;
    // Three wheel steps 40 ticks apart lead into the note, 3, 2 then 1 semitones off. They are
    // below the note for Slide -1 and above it otherwise, and the wheel centres at the note's
    // start.
    for (int i = 3; i >= 1; --i) Roue(c, base - 40.0 * i, RoueDemiTons(sens * i, c.LimitBend, c.Decalage));
    Roue(c, base, CentreRoue);
}

void RendreTrill(const ContexteAccord& c, const ContexteNote& n) {
    const cEffets_Note& e = *n.Note->Effets;
    const int note = Touche(*c.Piste, n.Corde, n.Note->Frette, n.H);
    const int trille = Touche(*c.Piste, n.Corde, e.TrillFrette, n.H);
    if (note < 0 || trille < 0) return;
    // TrillPeriode is clamped to 1..3, giving periods of 240, 120 or 60 ticks.
    const double periode = 480.0 / (1 << std::clamp<int>(e.TrillPeriode, 1, 3));
    const double longueur = c.Son(n.Corde).Ticks + n.W1;
    const int canal = CanalRefrappe(c, n.Corde);
    const int v = VelociteRefrappe(n.Note->Dynamic);
    const double base = n.T + c.W0;
    const double demi = periode / 2;
    for (double q = 0; q < longueur; q += periode) {
        // The note itself is struck by its own note on; the trill re-strikes it from the second period.
        if (q > 0) Allumer(c, canal, n.Corde, note, v, ArrondiPair(q) + base);
        // In each period the note stops halfway and the trill note sounds until the period ends,
        // unless the half falls at or past the length.
        Eteindre(c, canal, n.Corde, note, ArrondiPair(q + demi) + base, ArrondiPair(q + demi) + base);
        if (q + demi >= longueur) break;
        NoteJouee(c, canal, n.Corde, trille, v, ArrondiPair(q + demi) + base, ArrondiPair(q + periode) + base);
    }
}

void RendreTremoloPicking(const ContexteAccord& c, const ContexteNote& n) {
    const cEffets_Note& e = *n.Note->Effets;
    const int note = Touche(*c.Piste, n.Corde, n.Note->Frette, n.H);
    if (note < 0) return;
    const double periode = 480.0 / (1 << std::clamp<int>(e.TremoloP, 1, 3));
    const double longueur = c.Son(n.Corde).Ticks + n.W1;
    const int canal = CanalRefrappe(c, n.Corde);
    const int v = VelociteRefrappe(n.Note->Dynamic);
    const double base = n.T + c.W0;
    // The re-strikes start one period in. The last note off comes at the first multiple of the
    // period at or past the sounding length.
    for (double q = periode;; q += periode) {
        Eteindre(c, canal, n.Corde, note, q + base, q + base);
        if (q >= longueur) break;
        Allumer(c, canal, n.Corde, note, v, q + base);
    }
}

}  // namespace tablo
