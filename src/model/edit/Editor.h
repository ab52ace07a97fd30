#pragma once

#include "model/Curseur.h"
#include "model/Partition.h"
#include "model/edit/Assistants.h"
#include "model/edit/EditDialogs.h"
#include "model/edit/EditView.h"
#include "model/edit/ToolMessages.h"
#include "model/edit/UndoRedo.h"

namespace tablo {

// What a duration command changes: the length code, the dot, or the tuplet.
enum class TypeDuree { Duree, Pointe, Triolet };
// Applies a duration command to a beat or a note: the code `valeur`, a toggled dot, or the tuplet
// `triolet` the caller chose; then recomputes the length in ticks.
template <class T>
void AppliquerTypeDuree(T& x, TypeDuree type, int valeur, int triolet) {
    switch (type) {
    case TypeDuree::Duree: x.Duree = static_cast<std::int8_t>(valeur); break;
    case TypeDuree::Pointe: x.Pointe = !x.Pointe; break;
    case TypeDuree::Triolet: x.Triolet = static_cast<decltype(x.Triolet)>(triolet); break;
    }
    x.CalculerDuree();
}
enum class Main { Gauche, Droite };
// Towards string 1 (Haut) or towards the last string.
enum class SensCorde { Haut, Bas };

// The editing operations at the song's cursor. Each one checks its precondition, changes the song
// and closes one undo step (cursor remembered before, the song recorded after); each answers
// whether it changed the song. A refused operation changes nothing and records nothing.
//
// The operations are grouped by family in NoteEdits.cpp, BeatEdits.cpp, EffectToggle.cpp,
// Attachments.cpp and here (the protocol, undo and the refresh after loading).
class Editor {
public:
    // The string of the cursor's note; 0 on a staff position that holds no note.
    int CordeCourante() const;
    Editor(cPartition& song, cUndoRedo& undo, EditDialogs& dialogs, EditView& view);

    // --- notes ---
    bool NoteMorte();
    bool LierNote();
    bool EffacerNote();
    // Writes a normal note at fret `frette` on the string and beat of `place`, wherever the cursor
    // is: the beat becomes a note beat, and a note written on an empty string takes `dynamique`.
    // False, with nothing recorded, when the place holds no such note slot.
    bool PoserNote(const PositionNote& place, int frette, int dynamique, bool joue = true);
    bool ChangerDureeNote(int valeur, TypeDuree type);
    bool ChangerDynamique(int dynamique);
    bool ChangerDoigte(Main main, int doigt);
    bool DeplacerNoteCorde(SensCorde sens);

    // --- beats ---
    bool Silence();
    bool LierAccord();
    bool EffacerAccord();
    bool InsererAccord();
    bool CopierAccordALaFin();
    bool ChangerDureeAccord(int valeur, TypeDuree type);

    // --- effects and attachments ---
    bool BasculerEffet(int code);
    bool EditerTexte();
    bool EditerDiagramme();
    bool EditerTableMix();

    // --- whole-track tools, on the cursor's track (TrackTools.cpp) ---
    // Finds the first cell whose length is not its measure's, puts the cursor there and says so;
    // true when every measure is right. Records no undo step.
    bool VerifierDurees(MessagesOutils& messages);
    // Completes or shortens every cell of the track with rests.
    bool CompleterReduire();
    // After the confirmation, re-splits the track's beats at the bar lines. False when refused or
    // cancelled, with the song unchanged.
    bool Redecouper(MessagesOutils& messages, const Progression& progression = {});
    // Shifts the normal notes of the track (of every instrument track with `toutesPistes`) by
    // `demiTons` and places them again on strings. False when cancelled, with the song unchanged.
    bool Transposer(int demiTons, bool toutesPistes, const Progression& progression = {});
    // Places the notes of measures `mesDeb` to `mesFin` of the track on strings. False when the
    // range is not valid (PlageMesuresValide) or the run was cancelled, with the song unchanged.
    bool PlacementAuto(int mesDeb, int mesFin, const Progression& progression = {});
    // A range assistant over the track, as one undo step. False when the choice is not valid
    // (VerifierAssistant) or changes no note, with nothing recorded.
    bool Assistant(GenreAssistant genre, const ChoixAssistant& choix);
    // Removes the empty beat under the cursor unless it is the first of its cell.
    bool QuitterTempsVide();

    // --- undo ---
    bool Annuler();
    bool Retablir();
    bool UndoActif() const;
    bool RedoActif() const;

    // After a file was opened into the song: cursor home, lyrics laid out, a fresh undo store
    // whose base is the song as read, which counts as unchanged.
    void RafraichirApresChargement();

    // The protocol, for commands built elsewhere: Ouvrir before the change, Fermer after it.
    void Ouvrir();
    void Fermer(int mesure, int piste, bool joue = false);

private:
    // The place of the cursor's note, with this song's own copy of its cell.
    struct Cible {
        int Mesure = 0, Piste = 0, Accord = 0, Corde = 0;
        cMesurePiste* Cellule = nullptr;
        cAccord* Beat = nullptr;
        cNote* Note = nullptr;  // null when the cursor shows no note (an empty staff position)
    };
    Cible Editer();
    void FermerCible(const Cible& c, bool joue = false) { Fermer(c.Mesure, c.Piste, joue); }
    // Closes a change that spans whole tracks.
    void FermerPistes(const std::vector<int>& pistes);
    static void LierSlot(cNote& n);

    // Setters of BasculerEffet; false when nothing was done (a dialog cancelled).
    bool BasculerEffetNote(int code, cNote& n);
    bool BasculerEffetAccord(int code, const cAccord& b, std::optional<cEffets_Accord>& effets);

    cPartition& song_;
    cUndoRedo& undo_;
    EditDialogs& dialogs_;
    EditView& view_;
    // Remembered while the program runs: the trill period and the rasgueado of the last stroke.
    int periodeTrille_ = 1;
    bool rasgueado_ = false;
};

}  // namespace tablo
