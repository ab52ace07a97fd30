/*
 * Produces the MIDI messages for listening to one bend or tremolo-bar curve on a single beat. It
 * runs the same helpers as playback into a private event pile, then appends the pile's events to a
 * collecting sink. Each appended message carries the ticks since the previous one rather than an
 * absolute time.
 */
#include "CurvePreview.h"

#include <algorithm>
#include <cmath>

#include "EffetsSon.h"
#include "GenerateurCanaux.h"

namespace tablo {

namespace {

// A sink that only stores what it receives. SendBendRange writes the wheel range into it before
// the pile's events are appended.
class Collecte : public MidiSink {
public:
    void PutMidiOut(const TimedMidiMessage& m) override { messages.push_back(m); }
    std::vector<TimedMidiMessage> messages;
};

}  // namespace

std::optional<std::vector<TimedMidiMessage>> MessagesEcouteCourbe(const cPartition& song, const PositionNote& pos,
                                                                  const cEffet_Bend& courbe, bool tremolo,
                                                                  bool limitBend) {
    if (limitBend && courbe.ValeurMax() > 100) return std::nullopt;
    const cPiste* t = song.Piste(pos.Piste);
    const cMesurePiste* cell = song.Cellule(pos.Mesure, pos.Piste);
    const cAccord* beat = cell ? cell->Accord(pos.Accord) : nullptr;
    Collecte sortie;
    // A missing track or beat gives an empty list, not nullopt.
    if (!t || !beat) return sortie.messages;
    SendBendRange(*t, limitBend, sortie);

    cBasePile pile(t, &EntreeCanal(song, *t));
    ContexteAccord c;
    c.Song = &song;
    c.Piste = t;
    c.Accord = beat;
    c.Pile = &pile;
    c.Mesure = pos.Mesure, c.NumPiste = pos.Piste, c.NumAccord = pos.Accord;
    c.Canal = CanalPrincipal(*t), c.CanalE = CanalEffets(*t);
    c.LimitBend = limitBend;

    double longueur = 0;
    for (int k = 1; k <= beat->NbNotes(); ++k) {
        const cNote& n = beat->Notes[static_cast<size_t>(k - 1)];
        // A bend plays only the normal note on string pos.Corde; a tremolo bar plays every normal
        // note of the beat. Other note kinds are skipped.
        if (n.Genre != NoteNormale || (!tremolo && k != pos.Corde)) continue;
        const double l = c.Son(k).Ticks;
        longueur = std::max(longueur, l);
        const int touche = Touche(*t, k, n.Frette, DecalageHarmonique(n));
        if (touche >= 0) NoteJouee(c, c.CanalE, k, touche, Velocite(n.Dynamic), 0, l);
    }
    // If no note sounded, the tremolo-bar curve still spans the whole beat.
    if (tremolo && longueur <= 0) longueur = beat->DureeTicks;
    RendreCourbe(c, courbe, longueur, 0, !tremolo && beat->Note(pos.Corde) && beat->Note(pos.Corde)->Effets &&
                                              beat->Note(pos.Corde)->Effets->Vibrato);

    double dernier = 0;
    for (const cEvtPile& e : pile) {
        // Times are rounded to whole ticks. An event earlier than the latest one sent gets a delta
        // of 0, and `dernier` never moves back.
        const double temps = std::nearbyint(e.Temps);
        sortie.messages.push_back({static_cast<std::int32_t>(std::max(0.0, temps - dernier)), e.Statut, e.Donnee1,
                                   e.Donnee2, e.Donnee3});
        dernier = std::max(dernier, temps);
    }
    return sortie.messages;
}

}  // namespace tablo
