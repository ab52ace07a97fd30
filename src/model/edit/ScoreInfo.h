#pragma once

#include <string>

#include "model/Array1.h"
#include "model/Partition.h"
#include "model/edit/EditView.h"

namespace tablo {

// The lyrics of the score-information dialog, applied to the song while the user types so that
// the syllables show under the notes at once. It keeps the lyrics track, the start measure and
// the text of each line as the dialog shows them, and which lines changed since they were last
// applied. Nothing of it reaches the song information: the caller stores it on OK, and
// Restaurer puts the syllables back as the information says on Cancel.
class ParolesEnDirect {
public:
    // Starts from the song information: the lyrics track (none when the song has no such track),
    // each line's start (measure 1 when it lies outside the song) and text; a line that holds
    // text counts as changed.
    ParolesEnDirect(cPartition& song, EditView& view);

    int NbPistes() const { return song_.NbPistes(); }
    int NbMesures() const { return song_.NbMesures(); }
    int Piste() const { return piste_; }
    int Debut(int ligne) const { return debuts_[ligne]; }
    const std::string& Texte(int ligne) const { return textes_[ligne]; }

    // Another lyrics track (0 for none): the cursor goes to it, every line counts as changed
    // and the lyrics are applied, which removes them from the track chosen before.
    void ChoisirPiste(int piste);
    // A line's text as typed (code-page bytes, lines broken by "\r\n"); applied later.
    void ChangerTexte(int ligne, const std::string& texte);
    // A line's start measure: applied at once.
    void ChangerDebut(int ligne, int mesure);
    // Removes the lyrics of the track chosen before when the choice changed, then spreads every
    // changed line onto the chosen track. True when a line was spread.
    bool Appliquer();
    // The lyrics page was shown: the cursor goes to the lyrics track when it is another one.
    void EntrerPage();
    // Puts the syllables back as the song information has them: every other track loses its
    // lyrics and the information's lines are spread again onto its lyrics track.
    void Restaurer();
    // Writes the lyrics track, starts and texts into `info`.
    void Ecrire(cInformations& info) const;

private:
    void AllerPiste(int piste);

    cPartition& song_;
    EditView& view_;
    int piste_ = 0;
    int appliquee_ = 0;  // the track the lyrics were last applied to
    Array1<int, NbLignesParoles> debuts_{};
    Array1<std::string, NbLignesParoles> textes_;
    Array1<bool, NbLignesParoles> changees_{};
};

// Stores what the score-information dialog answered: the eight texts cut to their capacity,
// the notice and the triplet feel. The lyric fields are not touched.
void EcrireInformations(cInformations& cible, const cInformations& choix);

}  // namespace tablo
