#pragma once

#include "model/Partition.h"
#include "model/edit/EditView.h"
#include "model/edit/Editor.h"
#include "model/edit/MeasureDialogs.h"
#include "model/edit/UndoRedo.h"

namespace tablo {

// Where the copied measures are kept between a copy and a paste: the clipboard file, or the bytes
// of the system clipboard (see files/Clipboard.h). Tests use one in memory.
class StockPressePapiers {
public:
    virtual ~StockPressePapiers() = default;
    // Stores the clipboard song with its range; false when it could not be stored.
    virtual bool Ecrire(const cPartition& clip) = 0;
    // Replaces `clip` by the stored song; false when nothing readable is stored.
    virtual bool Lire(cPartition& clip) = 0;
};

// The measure and track commands at the song's cursor (measure m, track t): measure insertion,
// clearing, cut, copy and paste, signatures, repeats, markers, tempo, adding, deleting and
// re-tuning tracks. Each asks its dialog, changes the song and closes one undo step; each answers
// whether it changed the song. Cancelled or refused, it changes nothing and records nothing.
class MeasureEditor {
public:
    MeasureEditor(cPartition& song, cUndoRedo& undo, Editor& editor, MeasureDialogs& dialogs, EditView& view,
                  cPartition& clip);

    bool InsererMesure();
    bool ViderMesures();
    // Copies a range to the clipboard; no undo step. False when cancelled or not stored.
    bool CopierMesures(StockPressePapiers& stock);
    // The same, the dialog starting from `depart` (a range chosen beforehand) instead of the
    // cursor's measure.
    bool CopierMesures(StockPressePapiers& stock, const ChoixPlage& depart);
    // Copies a range of all tracks, then deletes it; nothing is deleted when the copy could not
    // be stored.
    bool CouperMesures(StockPressePapiers& stock);
    bool CollerMesures(StockPressePapiers& stock);

    bool Signature();
    bool ArmureTonalite();
    bool BasculerRenvDeb();
    bool BasculerDoubleBarre();
    bool FinRepetition();
    bool FinAlternative();
    bool EditerMarker();
    // The marker dialog for measure `mesure` (the track overview's header): its marker edited, or
    // a new one; the measure shown and not editable.
    bool EditerMarkerMesure(int mesure);
    // Puts the cursor on the measure of marker `n` (the last one when n is larger); no undo step.
    bool AllerMarker(int n);
    bool ChangerTempo();

    // The marker list (MarkerEdits.cpp). True when the song changed while it was open.
    bool ListerMarkers();
    // The list's changes, each one undo step. A new marker at the bar chosen in the marker
    // dialog (opened on the cursor's measure): a marker standing there takes the new name and
    // colour. The marker of row `rang` edited, and moved when another bar is chosen, taking the
    // place of a marker standing there. The marker of row `rang` deleted.
    bool AjouterMarkerListe();
    bool ModifierMarkerListe(int rang);
    bool SupprimerMarkerListe(int rang);

    // The score-information dialog (ScoreInfo.cpp): its texts and lyrics as one undo step on
    // OK; on Cancel the lyrics it applied meanwhile are taken back.
    bool ProprietesPartition();

    bool AjouterPiste();
    bool SupprimerPisteCourante();
    bool ProprietesPiste();

private:
    int M() const { return song_.Curseur.Mesure; }
    int T() const { return song_.Curseur.Piste; }
    // Closes a change of headers or whole tracks: the cursor's beat 1 unless `garderAccord`.
    void Fermer(bool garderAccord = false);
    // Copies the chosen range into the clipboard song and stores it.
    bool Copier(const ChoixPlage& plage, StockPressePapiers& stock);
    // Applies a header change to measure m, or to m and every later one.
    template <class F>
    void ChangerEntetes(bool jusquaLaFin, F&& changer);
    // One change of the cursor's measure header as one undo step.
    template <class F>
    bool ChangerMesure(F&& changer);
    // A number a dialog answered, refused with a message outside min..max.
    std::optional<int> NombreValide(std::optional<int> choix, int min, int max);
    // The marker dialog's answer placed on the bar it names, as one undo step; `ancien` is the
    // header whose marker moves away first, or null.
    bool PlacerMarker(const std::optional<ChoixMarker>& choix, cMesure* ancien);
    ChoixPiste Reglages(const cPiste& t) const;
    void AppliquerReglages(cPiste& t, const ChoixPiste& c) const;

    cPartition& song_;
    cUndoRedo& undo_;
    Editor& editor_;
    MeasureDialogs& dialogs_;
    EditView& view_;
    cPartition& clip_;
};

}  // namespace tablo
