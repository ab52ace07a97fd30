// The score information: its texts, and its lyrics applied while the dialog is open.
#include "model/edit/ScoreInfo.h"

#include "model/edit/MeasureEditor.h"

#include "model/Text.h"
#include "model/edit/Lyrics.h"

namespace tablo {

// The constructor puts the lyrics track in the state already applied, so the first Appliquer
// erases nothing unless ChoisirPiste picks another track.
ParolesEnDirect::ParolesEnDirect(cPartition& song, EditView& view) : song_(song), view_(view) {
    const cInformations& info = song.Informations;
    // A stored track of 0, a negative one or one past the last track becomes 0, meaning no lyrics
    // track; with 3 tracks, a stored 5 gives 0.
    piste_ = info.LyricsTrack >= 1 && info.LyricsTrack <= song.NbPistes() ? info.LyricsTrack : 0;
    appliquee_ = piste_;
    for (int k = 1; k <= NbLignesParoles; ++k) {
        const int debut = info.LyricsStart[k];
        // A start of 0 or past the last measure falls back to measure 1; in a 32-measure song, a
        // start of 40 becomes 1.
        debuts_[k] = debut >= 1 && debut <= song.NbMesures() ? debut : 1;
        textes_[k] = info.Lyrics[k];
        // Lines with text are spread again by the first Appliquer; empty lines stay unmarked and
        // are skipped.
        changees_[k] = !textes_[k].empty();
    }
}

void ParolesEnDirect::AllerPiste(int piste) {
    // A negative track, track 0 and the track already under the cursor change nothing; the upper
    // bound is left to ChoisirPiste, which checks it before calling.
    if (piste < 1 || piste == song_.Curseur.Piste) return;
    song_.Curseur.Piste = piste;
    song_.Curseur.Accord = 1;
    song_.BornerCurseur();
    view_.PisteModifiee(piste);
}

void ParolesEnDirect::ChoisirPiste(int piste) {
    if (piste < 0 || piste > song_.NbPistes()) return;
    piste_ = piste;
    AllerPiste(piste);
    // Every line is marked, not only those edited since the last Appliquer, so all of them land on
    // the new track; with track 0, Appliquer only clears the marks.
    changees_.fill(true);
    Appliquer();
    // The lyrics removed from the former track must disappear even when nothing was spread.
    view_.PisteModifiee(song_.Curseur.Piste);
}

void ParolesEnDirect::ChangerTexte(int ligne, const std::string& texte) {
    // An unknown line or an unchanged text returns early, so typing the same text again does not
    // mark the line.
    if (ligne < 1 || ligne > NbLignesParoles || textes_[ligne] == texte) return;
    textes_[ligne] = texte;
    changees_[ligne] = true;
}

void ParolesEnDirect::ChangerDebut(int ligne, int mesure) {
    if (ligne < 1 || ligne > NbLignesParoles) return;
    debuts_[ligne] = mesure;
    changees_[ligne] = true;
    Appliquer();
}

bool ParolesEnDirect::Appliquer() {
    // The old track is erased once, on the first Appliquer after the choice changed: going from
    // track 2 to 3 erases track 2 and sets appliquee_ to 3.
    if (piste_ != appliquee_) {
        if (appliquee_ > 0) EffacerParoles(song_, appliquee_);
        appliquee_ = piste_;
    }
    bool appliquee = false;
    for (int k = 1; k <= NbLignesParoles; ++k) {
        // A mark is cleared even when no track is chosen; choosing a track later spreads the lines
        // again through ChoisirPiste's fill.
        if (!changees_[k]) continue;
        changees_[k] = false;
        if (piste_ == 0) continue;
        DistribuerParoles(song_, textes_[k], piste_, debuts_[k], k);
        appliquee = true;
    }
    // The view hears of the track only when a line was spread; ChoisirPiste refreshes the cursor's
    // track itself for the case where only an erase happened.
    if (appliquee) view_.PisteModifiee(piste_);
    return appliquee;
}

void ParolesEnDirect::EntrerPage() { AllerPiste(piste_); }

void ParolesEnDirect::Restaurer() {
    const int piste = song_.Informations.LyricsTrack;
    // Every track except the information's lyrics track is cleared, including one the dialog
    // spread onto; when LyricsTrack is 0 or out of range, no track is spared.
    for (int p = 1; p <= song_.NbPistes(); ++p)
        if (p != piste) EffacerParoles(song_, p);
    DistribuerParolesChanson(song_);
    // This uses the same range rule as the constructor, so a later Appliquer compares against the
    // restored track.
    appliquee_ = piste >= 1 && piste <= song_.NbPistes() ? piste : 0;
    view_.PisteModifiee(song_.Curseur.Piste);
}

void ParolesEnDirect::Ecrire(cInformations& info) const {
    // piste_ is bounded by the constructor and by ChoisirPiste, so LyricsTrack receives 0 or an
    // existing track.
    info.LyricsTrack = piste_;
    for (int k = 1; k <= NbLignesParoles; ++k) {
        info.LyricsStart[k] = debuts_[k];
        info.Lyrics[k] = textes_[k];
    }
}

void EcrireInformations(cInformations& cible, const cInformations& choix) {
    cible.Title = TronquerTexte(choix.Title, CapaciteInfo);
    cible.SubTitle = TronquerTexte(choix.SubTitle, CapaciteInfo);
    cible.Artist = TronquerTexte(choix.Artist, CapaciteInfo);
    cible.Album = TronquerTexte(choix.Album, CapaciteInfo);
    cible.Author = TronquerTexte(choix.Author, CapaciteInfo);
    cible.Copyright = TronquerTexte(choix.Copyright, CapaciteInfo);
    cible.Tab = TronquerTexte(choix.Tab, CapaciteInfo);
    cible.Instructions = TronquerTexte(choix.Instructions, CapaciteInfo);
    // The notice is rebuilt, not added to, so lines removed in the dialog disappear.
    cible.Notice.clear();
    for (const std::string& ligne : choix.Notice) cible.Notice.push_back(TronquerTexte(ligne, CapaciteInfo));
    cible.TripletFeel = choix.TripletFeel;
}

bool MeasureEditor::ProprietesPartition() {
    editor_.Ouvrir();
    ParolesEnDirect paroles(song_, view_);
    const std::optional<cInformations> choix = dialogs_.Informations(song_.Informations, paroles);
    if (!choix) {
        // On Cancel, the syllables go back to what the unchanged information holds, and no undo
        // step is recorded.
        paroles.Restaurer();
        return false;
    }
    // Texts that ChangerTexte only marked are spread now, before the information is stored.
    paroles.Appliquer();
    EcrireInformations(song_.Informations, *choix);
    // EcrireInformations leaves the lyric fields alone, so the live lyrics state is written after
    // it.
    paroles.Ecrire(song_.Informations);
    view_.PisteModifiee(T());
    song_.Modifier();
    // Texts and lyrics make up a single undo step.
    undo_.Enregistrer(song_);
    return true;
}

}  // namespace tablo
