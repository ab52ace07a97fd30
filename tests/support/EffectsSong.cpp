/*
 * Builds the example song with every effect mark in track 1 of twelve measures. Remplir fills a
 * measure with beats from duration codes and frets. Accord, Effets and EffetsAccord reach a beat,
 * or a note's or beat's effect block, through EditerCellule and EffetsCrees so that effects are
 * set in place. Courbe gives three-point bend or tremolo-bar curves by kind, and Diagramme gives
 * chord names. Lyrics are set after the measures and spread by DistribuerParolesChanson, then the
 * cursor is put at the start.
 */
#include "support/EffectsSong.h"

#include <vector>

#include "model/edit/Lyrics.h"

namespace tablo::test {

namespace {

// One beat: duration code and the frets of strings 1..6 (-1 no note).
struct Temps {
    // Duration code stored in cAccord::Duree; the song uses 0, 1 and -1.
    int duree;
    // Index 0 is string 1. Strings past the end of a shorter list get no note.
    std::vector<int> frettes;
};

// Clears track 1 of measure m, then appends one beat per Temps. Each beat gets six note slots, a
// normal note at dynamic 6 for each fret of 0 or more, and the beat's duration spread to its
// notes. The cell's totals are recomputed last, so this must run after the beats change.
void Remplir(cPartition& s, int m, const std::vector<Temps>& temps) {
    cMesurePiste& cell = *s.EditerCellule(m, 1);
    cell.SupprimerAccords();
    for (size_t i = 0; i < temps.size(); ++i) {
        cAccord& b = *cell.InsererAccordApres(static_cast<int>(i));
        b.Etat = AccordNotes;
        b.Duree = static_cast<std::int8_t>(temps[i].duree);
        b.CalculerDuree();
        // All six slots exist before Note(c) addresses strings 1..6.
        for (int c = 0; c < 6; ++c) b.InsererNoteApres(c);
        for (int c = 1; c <= 6; ++c) {
            const int f = c <= static_cast<int>(temps[i].frettes.size()) ? temps[i].frettes[static_cast<size_t>(c - 1)] : -1;
            if (f < 0) continue;
            cNote& n = *b.Note(c);
            n.Genre = NoteNormale;
            n.Frette = static_cast<std::int8_t>(f);
            n.Dynamic = 6;
        }
        b.AppliquerDureeAuxNotes();
    }
    s.CalculerDureeTotale(m, 1);
}

// Measures, beats and strings are counted from 1, as in the rest of the song.
cAccord& Accord(cPartition& s, int m, int a) { return *s.EditerCellule(m, 1)->Accord(a); }
cEffets_Note& Effets(cPartition& s, int m, int a, int corde) { return Accord(s, m, a).Note(corde)->EffetsCrees(); }
cEffets_Accord& EffetsAccord(cPartition& s, int m, int a) { return Accord(s, m, a).EffetsCrees(); }

// Points at 0, 30 and 60. The first holds the amount only for kinds 4 and 5, and the last returns
// to 0 for kinds 2, 5, 8 and 10. Tremolo kinds 6, 7 and 11 use the negated amount. For example,
// Courbe(5, 75) gives 75, 75, 0, and Courbe(2, 150) gives 0, 150, 0.
cEffet_Bend Courbe(int genre, int valeur) {
    cEffet_Bend b;
    b.Genre = static_cast<std::int8_t>(genre);
    b.Valeur = valeur;
    const bool barre = genre >= GenreTremoloMin;
    const int v = barre && (genre == 6 || genre == 7 || genre == 11) ? -valeur : valeur;
    b.Points.push_back({0, genre == 4 || genre == 5 ? v : 0, false});
    b.Points.push_back({30, v, false});
    b.Points.push_back({60, genre == 2 || genre == 5 || genre == 8 || genre == 10 ? 0 : v, false});
    return b;
}

// A named chord with no separate bass; `type` indexes M, 7, 7M, 6, m, ...
cDiagramme Diagramme(const char* nom, int racine, int type, std::vector<int> frettes) {
    cDiagramme d;
    d.SetNom(nom);
    d.SetOctet(cDiagramme::ORacine, static_cast<std::uint8_t>(racine));
    d.SetOctet(cDiagramme::OType, static_cast<std::uint8_t>(type));
    // -1 means no separate bass note.
    d.SetEntier(cDiagramme::OBasse, -1);
    // frettes must hold six values, one for each of strings 1 to 6.
    for (int c = 1; c <= 6; ++c) d.SetFrette(c, frettes[static_cast<size_t>(c - 1)]);
    return d;
}

}  // namespace

cPartition ChansonEffets() {
    cPartition s;
    // The loading flag is set only around the eleven insertions, and the index is rebuilt once
    // afterwards.
    s.ChargementEnCours = true;
    for (int m = 1; m < 12; ++m) s.InsererMesureApres(s.DerniereMesure());
    s.ChargementEnCours = false;
    s.ReconstruireIndex();
    s.Informations.Title = "Every effect";
    s.Informations.Author = "Tablomatic";

    // 1: bends of the four first kinds, a chord diagram.
    Remplir(s, 1, {{0, {-1, 8, 7}}, {0, {-1, -1, 9}}, {0, {-1, -1, 7}}, {0, {-1, 5}}});
    // Beat 1 has notes on strings 2 and 3, and the bend goes on string 3.
    Effets(s, 1, 1, 3).Bend = Courbe(1, 100);
    Effets(s, 1, 2, 3).Bend = Courbe(2, 150);
    Effets(s, 1, 3, 3).Bend = Courbe(3, 50);
    Effets(s, 1, 4, 2).Bend = Courbe(4, 200);
    // Root 9 and type index 4 (m in the list above). String 6 holds -1.
    Accord(s, 1, 1).Diagramme = Diagramme("Am", 9, 4, {0, 1, 2, 2, 0, -1});
    // 2: a pre-bend and release, then tremolo-bar dips and dives.
    Remplir(s, 2, {{0, {-1, -1, 7}}, {0, {-1, -1, 5}}, {0, {-1, -1, 5}}, {0, {-1, -1, 5}}});
    Effets(s, 2, 1, 3).Bend = Courbe(5, 75);
    // A tremolo-bar effect belongs to the beat, through EffetsAccord, while a bend belongs to a
    // note.
    EffetsAccord(s, 2, 2).TremoloBar = Courbe(6, 100);
    EffetsAccord(s, 2, 3).TremoloBar = Courbe(7, 250);
    EffetsAccord(s, 2, 4).TremoloBar = Courbe(8, 50);
    // 3: the other tremolo-bar kinds.
    Remplir(s, 3, {{0, {-1, -1, 7}}, {0, {-1, -1, 7}}, {0, {-1, -1, 7}}, {0, {-1, -1, 7}}});
    EffetsAccord(s, 3, 1).TremoloBar = Courbe(9, 100);
    EffetsAccord(s, 3, 2).TremoloBar = Courbe(10, 150);
    EffetsAccord(s, 3, 3).TremoloBar = Courbe(11, 200);
    // 4: hammer-on, pull-off, one between equal frets, and one over the bar line.
    Remplir(s, 4, {{0, {-1, 5}}, {0, {-1, 7}}, {0, {-1, 5}}, {0, {-1, 5}}});
    Effets(s, 4, 1, 2).HOPO = true;
    Effets(s, 4, 2, 2).HOPO = true;
    Effets(s, 4, 3, 2).HOPO = true;
    // Beats 3 and 4 both have fret 5. Beat 4 is the last of the measure, so its hammer-on points
    // past the bar line.
    Effets(s, 4, 4, 2).HOPO = true;
    // 5: shift and legato slides, slides out.
    Remplir(s, 5, {{0, {-1, -1, 5}}, {0, {-1, -1, 9}}, {0, {-1, -1, 7}}, {0, {-1, -1, 7}}});
    Effets(s, 5, 1, 3).Slide = 1;
    Effets(s, 5, 2, 3).Slide = 2;
    Effets(s, 5, 3, 3).Slide = 3;
    Effets(s, 5, 4, 3).Slide = 4;
    // 6: slides in, a slide with no later note, a slide to the next measure.
    Remplir(s, 6, {{0, {-1, -1, -1, 7}}, {0, {-1, -1, -1, 7}}, {0, {-1, 3}}, {0, {-1, -1, -1, 5}}});
    // Negative values are the slides in, shown next to the slides out of measure 5.
    Effets(s, 6, 1, 4).Slide = -1;
    Effets(s, 6, 2, 4).Slide = -2;
    // String 2 has no later note in this measure.
    Effets(s, 6, 3, 2).Slide = 1;
    // The last beat slides toward measure 7, whose first beat is on the same string.
    Effets(s, 6, 4, 4).Slide = 1;
    // 7: vibrato, wide vibrato, trill, tremolo picking.
    Remplir(s, 7, {{0, {-1, -1, -1, 9}}, {0, {-1, -1, 7}}, {0, {-1, -1, 5}}, {1, {-1, -1, 5}}, {1, {-1, -1, 5}}});
    Effets(s, 7, 1, 4).Vibrato = true;
    EffetsAccord(s, 7, 2).WideVibrato = true;
    // A trill from fret 5 to fret 7 with period 2.
    Effets(s, 7, 3, 3).TrillFrette = 7;
    Effets(s, 7, 3, 3).TrillPeriode = 2;
    Effets(s, 7, 4, 3).TremoloP = 1;
    Effets(s, 7, 5, 3).TremoloP = 3;
    // 8: harmonics and an accent.
    Remplir(s, 8, {{0, {12}}, {0, {-1, -1, 5}}, {0, {-1, -1, 4}}, {0, {-1, 7}}});
    Effets(s, 8, 1, 1).Harmonic = 1;
    Effets(s, 8, 2, 3).Harmonic = 17;
    Effets(s, 8, 3, 3).Harmonic = 4;
    // An accent is a flag of the note itself and is not kept in its effect block.
    Accord(s, 8, 4).Note(2)->Accentued = true;
    // 9: palm mute, let ring, tapping, slapping, popping, fade in.
    Remplir(s, 9, {{0, {-1, -1, -1, -1, 2}}, {0, {-1, -1, -1, 2}}, {1, {-1, 12}}, {1, {-1, -1, -1, -1, -1, 5}},
                   {1, {-1, -1, -1, 7}}, {1, {5}}});
    Effets(s, 9, 1, 5).PM = true;
    Effets(s, 9, 2, 4).LetRing = true;
    EffetsAccord(s, 9, 3).TapSlapPop = 1;
    EffetsAccord(s, 9, 4).TapSlapPop = 2;
    EffetsAccord(s, 9, 5).TapSlapPop = 3;
    EffetsAccord(s, 9, 6).FadeIn = true;
    // 10: grace notes, staccato, strokes and rasgueado.
    Remplir(s, 10, {{0, {-1, -1, 7}}, {0, {-1, 5}}, {0, {-1, 3}}, {0, {0, 1, 0, 2, 3}}});
    // g is filled once for beat 1, then changed to fret -1 and dynamic 3 for beat 2's grace note.
    cEffet_Appogiature g;
    g.Frette = 5;
    g.Dynamic = 6;
    g.Transition = 1;
    g.Duree = 2;
    Effets(s, 10, 1, 3).Appogiature = g;
    g.Frette = -1;
    g.Dynamic = 3;
    Effets(s, 10, 2, 2).Appogiature = g;
    Effets(s, 10, 3, 2).Staccato = true;
    // Stroke down and rasgueado on the five-string chord of beat 4.
    EffetsAccord(s, 10, 4).BrushDown = 2;
    EffetsAccord(s, 10, 4).Rasgueado = true;
    // 11: a stroke up, pick strokes, fingering of both hands.
    Remplir(s, 11, {{0, {0, 1, 0, 2, 3}}, {0, {-1, -1, 5}}, {0, {-1, -1, 7}}, {0, {-1, 5, 7}}});
    EffetsAccord(s, 11, 1).BrushUp = 3;
    EffetsAccord(s, 11, 2).PickStroke = 2;
    EffetsAccord(s, 11, 3).PickStroke = 1;
    // DoigteMG is the left-hand fingering on beat 4, and DoigteMD the right-hand fingering on
    // beats 2 and 3.
    Accord(s, 11, 4).Note(2)->DoigteMG = 1;
    Accord(s, 11, 4).Note(3)->DoigteMG = 3;
    Accord(s, 11, 2).Note(3)->DoigteMD = 1;
    Accord(s, 11, 3).Note(3)->DoigteMD = 2;
    // 12: chord names without diagrams, a text.
    Remplir(s, 12, {{0, {3, 3, 0, 0, 2, 3}}, {0, {0, 1, 0, 2, 3}}, {-1, {0, 0, 1, 2, 2, 0}}});
    Accord(s, 12, 1).Diagramme = Diagramme("G", 7, 0, {3, 3, 0, 0, 2, 3});
    // All frets are -1, so only the name C/E shows.
    Accord(s, 12, 2).Diagramme = Diagramme("C/E", 12, 0, {-1, -1, -1, -1, -1, -1});
    // The text and the chord name share beat 3.
    Accord(s, 12, 3).Texte = cTexte{"rit."};
    Accord(s, 12, 3).Diagramme = Diagramme("E", 4, 0, {0, 0, 1, 2, 2, 0});

    // Lyrics on two lines, under the first measures.
    s.Informations.LyricsTrack = 1;
    s.Informations.Lyrics[1] = "Bend it up, and let it go; dip the bar and dive be-low";
    s.Informations.Lyrics[2] = "la la la la";
    s.Informations.LyricsStart[2] = 2;
    // Runs after the lyrics, their track and their starts are set.
    DistribuerParolesChanson(s);
    // The cursor goes to the first position so that the saved example opens at the start.
    s.Curseur = {1, 1, 1, 1};
    return s;
}

}  // namespace tablo::test
