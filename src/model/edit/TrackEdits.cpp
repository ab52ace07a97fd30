// The track commands: adding, deleting and the properties of a track.
#include <string>

#include "model/SongContext.h"
#include "model/Text.h"
#include "model/edit/MeasureEditor.h"
#include "model/edit/MeasureEdits.h"

namespace tablo {

namespace {

constexpr std::int32_t CouleurBatterie = 0xFF0000;
constexpr int FrettesBatterie = 87;
constexpr std::int32_t InstrumentNouvellePiste = 24;  // a channel entry's own: the nylon guitar
constexpr std::int32_t InstrumentBasse = 33;          // General MIDI's electric bass (finger)

// Answers true when another track on the same port uses canal as its Canal or its CanalE; the
// track itself is skipped by address, so its own channels never count.
bool CanalPartage(const cPartition& song, const cPiste& t, int canal) {
    for (int p = 1; p <= song.NbPistes(); ++p) {
        const cPiste& q = *song.Piste(p);
        if (&q != &t && q.Port == t.Port && (q.Canal == canal || q.CanalE == canal)) return true;
    }
    return false;
}

// A bass tuning chosen for a track that still sounds the new-track instrument gives it the bass
// sound. A channel another track shares keeps its sound: that track did not ask for a bass.
void SonDeBasse(cPartition& song, const cPiste& t) {
    // Drum tracks and ports outside 1..NbPorts are left alone, which also keeps the Canaux
    // indexing below in range.
    if (t.Batterie || t.Port < 1 || t.Port > NbPorts) return;
    const auto valide = [](int canal) { return canal >= 1 && canal <= NbCanaux; };
    if (!valide(t.Canal) || CanalPartage(song, t, t.Canal)) return;
    // Only the new-track instrument is replaced, so a sound already picked for the channel stays.
    if (song.Canaux[t.Port][t.Canal].Instrument != InstrumentNouvellePiste) return;
    song.Canaux[t.Port][t.Canal].Instrument = InstrumentBasse;
    // The second channel changes only when it differs from the first and meets the same
    // conditions: with Canal 3 and CanalE 4, both unshared and still on 24, both become 33.
    if (valide(t.CanalE) && t.CanalE != t.Canal && !CanalPartage(song, t, t.CanalE) &&
        song.Canaux[t.Port][t.CanalE].Instrument == InstrumentNouvellePiste)
        song.Canaux[t.Port][t.CanalE].Instrument = InstrumentBasse;
}

}  // namespace

ChoixPiste MeasureEditor::Reglages(const cPiste& t) const {
    return {t.Nom, t.Couleur, t.NbCordes, t.Accordage, t.NbFrets, t.Capo, t.DouzeStrings, t.Banjo5Cordes};
}

void MeasureEditor::AppliquerReglages(cPiste& t, const ChoixPiste& c) const {
    // Name and colour apply to every track; the string and tuning settings below apply only to
    // instrument tracks.
    t.Nom = TronquerTexte(c.Nom, CapaciteNomPiste);
    t.Couleur = c.Couleur;
    if (t.Batterie) return;
    // The string count is held to 1..MaxCordes, so a choice of 0 becomes 1.
    t.NbCordes = std::clamp(c.NbCordes, 1, MaxCordes);
    t.Accordage = c.Accordage;
    t.NbFrets = c.NbFrets;
    t.Capo = c.Capo;
    t.DouzeStrings = c.DouzeStrings;
    t.Banjo5Cordes = c.Banjo5Cordes;
}

bool MeasureEditor::AjouterPiste() {
    // The limit is checked before any dialog opens, and the error shows MaxPistes as its value.
    if (song_.NbPistes() >= MaxPistes) {
        dialogs_.Erreur("Gene-MaxPistes", std::to_string(MaxPistes));
        return false;
    }
    const auto nouvelle = dialogs_.NouvellePiste();
    // Cancel on the first dialog leaves the song untouched; the properties dialog that follows
    // always returns a choice.
    if (!nouvelle) return false;
    editor_.Ouvrir();
    view_.ArreterLecture();
    const bool batterie = nouvelle->Type == TypePiste::Batterie;
    ChoixPiste depart;
    // An instrument track is offered a name numbered one past the current count: with 3 tracks, it
    // is the track word followed by 4.
    depart.Nom = batterie ? songContext().drumWord()
                          : songContext().trackWord() + " " + std::to_string(song_.NbPistes() + 1);
    depart.Couleur = batterie ? CouleurBatterie : 255;
    depart.Accordage = cPiste::AccordageStandard();
    const ChoixPiste choix = dialogs_.ProprietesNouvellePiste(depart, nouvelle->Type);

    editor_.QuitterTempsVide();
    // The port and the proposed channels come from the cursor's track, read before the insertion
    // can shift track numbers.
    const int t = T();
    const int port = song_.Piste(t)->Port;
    const auto [ch, che] = CanauxNouvellePiste(song_, t);
    cPiste* piste = nullptr;
    switch (nouvelle->Position) {
    case PositionPiste::Premiere: piste = song_.InsererPisteAvant(song_.Piste(1)); break;
    case PositionPiste::Derniere: piste = song_.InsererPisteApres(song_.DernierePiste()); break;
    case PositionPiste::Avant: piste = song_.InsererPisteAvant(song_.Piste(t)); break;
    case PositionPiste::Apres: piste = song_.InsererPisteApres(song_.Piste(t)); break;
    }
    // A drum track ignores the dialog's strings and tuning and gets fixed settings: six strings,
    // every tuning entry 0, FrettesBatterie frets and no capo.
    piste->Batterie = batterie;
    if (batterie) {
        piste->Nom = TronquerTexte(choix.Nom, CapaciteNomPiste);
        piste->Couleur = choix.Couleur;
        piste->NbCordes = 6;
        piste->Accordage.fill(0);
        piste->NbFrets = FrettesBatterie;
        piste->Capo = 0;
        piste->DouzeStrings = false;
        piste->Banjo5Cordes = false;
    } else {
        AppliquerReglages(*piste, choix);
    }
    song_.ReinitialiserPiste(piste, true);
    // Drums use channel 10 for both channels; instruments take the pair from CanauxNouvellePiste.
    piste->Canal = batterie ? 10 : ch;
    piste->CanalE = batterie ? 10 : che;
    piste->Port = port;
    // The bass sound is tried only after Port, Canal and CanalE are set, because SonDeBasse reads
    // all three.
    if (!batterie && choix.AccordageBasse) SonDeBasse(song_, *piste);
    // The cursor goes to the new track's first beat and string in the same measure, using the
    // number the track got on insertion.
    song_.Curseur = {M(), piste->Numero, 1, 1};
    Fermer();
    return true;
}

bool MeasureEditor::SupprimerPisteCourante() {
    // The last remaining track cannot be deleted, and no question is asked.
    if (song_.NbPistes() <= 1) return false;
    const int t = T();
    if (!dialogs_.Confirmer("Gene-ConfSupPiste", std::to_string(t))) return false;
    editor_.Ouvrir();
    view_.ArreterLecture();
    // The cursor keeps its number, which after deletion names the following track; when the last
    // track goes, the cursor steps back, so deleting track 4 of 4 leaves it on 3.
    song_.Curseur.Piste = t == song_.NbPistes() ? t - 1 : t;
    song_.SupprimerPiste(song_.Piste(t));
    // The lyrics stay on the track they were written for.
    std::int32_t& paroles = song_.Informations.LyricsTrack;
    // Deleting track 2 while the lyrics are on track 5 moves them to 4.
    if (paroles == t) paroles = 0;
    else if (paroles > t) --paroles;
    // The string returns to 1, since the new current track may have fewer strings.
    song_.Curseur.Corde = 1;
    Fermer();
    return true;
}

bool MeasureEditor::ProprietesPiste() {
    cPiste& t = *song_.Piste(T());
    const TypePiste type = t.Batterie ? TypePiste::Batterie : TypePiste::Instrument;
    const auto choix = dialogs_.ProprietesPiste(Reglages(t), type);
    if (!choix) return false;
    editor_.Ouvrir();
    if (!view_.LectureEnCours()) editor_.QuitterTempsVide();
    // For drums, AppliquerReglages sets only the name and colour, so nothing needs retuning.
    if (t.Batterie) {
        AppliquerReglages(t, *choix);
        Fermer(true);
        return true;
    }
    // The old settings are kept on the track before the choice overwrites them, and the change
    // test below compares against them.
    t.AncienAccordage = t.Accordage;
    t.AncienCapo = t.Capo;
    t.AncienBanjo5Cordes = t.Banjo5Cordes;
    t.AncienNbCordes = t.NbCordes;
    AppliquerReglages(t, *choix);
    // Name, colour, fret count and the twelve-string flag do not count as a change.
    const bool change = t.NbCordes != t.AncienNbCordes || t.Capo != t.AncienCapo ||
                        t.Banjo5Cordes != t.AncienBanjo5Cordes || !(t.Accordage == t.AncienAccordage);
    if (change && choix->AccordageBasse) SonDeBasse(song_, t);
    if (change) {
        // Only a track with notes asks whether to keep pitches; on Yes, Reaccorder runs, and in
        // every other case AjusterCordes does.
        if (PisteAvecNotes(song_, T()) && dialogs_.GarderHauteurs() == Reponse::Oui) Reaccorder(song_, T());
        else AjusterCordes(song_, T());
    }
    // A cursor on a string that no longer exists moves to the highest string: string 6 becomes 4
    // when the track drops to 4 strings.
    if (song_.Curseur.Corde > t.NbCordes) song_.Curseur.Corde = t.NbCordes;
    Fermer(true);
    return true;
}

}  // namespace tablo
