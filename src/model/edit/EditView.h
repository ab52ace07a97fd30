#pragma once

namespace tablo {

// What an edit asks of the window around the song: re-layout, repaint, playback. Every call has
// a default that does nothing, so that the model can be edited headless.
class EditView {
public:
    virtual ~EditView() = default;

    // One cell changed: lay it out again, repaint, redraw the track's overview row.
    virtual void CelluleModifiee(int /*mesure*/, int /*piste*/) {}
    // The whole song may have changed (undo, redo, a file loaded): stop and rebuild playback,
    // show the tempo, lay out and repaint every track, refresh the tool windows and the title.
    virtual void PartitionRemplacee() {}
    // An entry half done (the first digit of a two-digit fret) is dropped by any edit.
    virtual void EffacerSaisieEnAttente() {}
    // The edit changed sounding notes: play the current beat when entry playback is on.
    virtual void JouerAccordCourant() {}
    // Whether the "dynamic applies to the whole beat" command is checked.
    virtual bool DynamiqueSurAccord() const { return false; }
    // Whether playback runs: Undo and Redo stay disabled meanwhile.
    virtual bool LectureEnCours() const { return false; }
    // A whole track changed: lay it out again, repaint it, redraw its overview row.
    virtual void PisteModifiee(int /*piste*/) {}
    // Save is enabled (disabled) after the song changed (was saved or loaded).
    virtual void ActiverEnregistrer(bool /*actif*/) {}
    // Playback stops before a command that changes the song's structure, and starts again from
    // the cursor after a jump made while it played.
    virtual void ArreterLecture() {}
    virtual void DemarrerLecture() {}
    // The song's tempo changed: the player takes it at once and the tempo caption shows it.
    virtual void TempoModifie() {}
};

}  // namespace tablo
