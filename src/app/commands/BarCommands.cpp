/*
 * Runs the measure, track, clipboard and go-to commands. runBarCommand takes the host's measure
 * dialogs, or a local NoDialogs when the host has none. It builds a measure editor on them and
 * switches on the command's param. Cut and copy hand their bytes to the host's clipboard, and
 * paste reads them back. barState reports the enabled and checked state of the same commands from
 * the measure under the cursor.
 */
#include "app/commands/BarCommands.h"

#include "app/commands/CursorMoves.h"
#include "app/document/MeasureCommands.h"

namespace tablo {

namespace {

// Answers Cancel to every dialog and No to every question: a host without dialogs.
class NoDialogs : public MeasureDialogs {
public:
    // Every dialog returns an empty optional, which callers read as Cancel.
    // ProprietesNouvellePiste has no optional, so it returns the proposal it was given unchanged.
    std::optional<ChoixPlage> Vider(const ChoixPlage&) override { return {}; }
    std::optional<ChoixPlage> Copier(const ChoixPlage&) override { return {}; }
    std::optional<ChoixPlage> Couper(const ChoixPlage&) override { return {}; }
    std::optional<ChoixCollage> Coller(int, bool, const LimitesCollage&) override { return {}; }
    std::optional<ChoixSignature> Signature(const ChoixSignature&) override { return {}; }
    std::optional<ChoixTonalite> Tonalite(const ChoixTonalite&) override { return {}; }
    std::optional<int> RenvoiFin(int) override { return {}; }
    std::optional<int> Repetition(int) override { return {}; }
    std::optional<ChoixMarker> Marker(const ChoixMarker*, int) override { return {}; }
    std::optional<int> Tempo(int) override { return {}; }
    std::optional<ChoixNouvellePiste> NouvellePiste() override { return {}; }
    ChoixPiste ProprietesNouvellePiste(const ChoixPiste& depart, TypePiste) override { return depart; }
    std::optional<ChoixPiste> ProprietesPiste(const ChoixPiste&, TypePiste) override { return {}; }
    Reponse GarderHauteurs() override { return Reponse::Annuler; }
    void Erreur(std::string_view, const std::string&) override {}
    bool Confirmer(std::string_view, const std::string&) override { return false; }
};

// Returns true only for a cut that succeeded, since only a cut changes the song. When nothing was
// copied or cut, the clipboard is left alone.
bool copyOrCut(SongDocument& doc, CommandHost& host, MeasureDialogs& dialogs, bool cut) {
    const std::optional<CopiedMeasures> copied =
        cut ? cutMeasures(doc, dialogs, host.baseFolder()) : copyMeasures(doc, dialogs, host.baseFolder());
    if (!copied) return false;
    host.putOnClipboard(copied->bytes, copied->text);
    return cut;  // a copy leaves the song as it was
}

// The cursor goes to the measure the go-to dialog names; the song does not change.
bool goToBar(SongDocument& doc, MeasureDialogs& dialogs) {
    // The dialog opens on the cursor's current measure.
    const std::optional<int> mesure = dialogs.AllerA(doc.song().Curseur.Mesure);
    if (!mesure) return false;
    // Accepts 1..NbMesures only. In a 10-measure song an answer of 12 shows the input error and
    // moves nothing.
    if (*mesure < 1 || *mesure > doc.song().NbMesures()) {
        dialogs.Erreur("Dlg-SaisieIncorrecte", {});
        return false;
    }
    DeplacerCurseur(doc, Groupe::Mesures, Sens::AllerA, *mesure);
    // Always false, because moving the cursor is not a change to the song.
    return false;
}

}  // namespace

bool runBarCommand(SongDocument& doc, CommandHost& host, const Command& c) {
    NoDialogs none;
    // none lives only for this call, so the editor and dialogs are used within it and are not
    // kept.
    MeasureDialogs& dialogs = host.measureDialogs() ? *host.measureDialogs() : none;
    MeasureEditor editor = measureEditor(doc, dialogs);
    // Any param value outside the listed cases falls through to false.
    switch (static_cast<BarOp>(c.param)) {
    case BarInsert: return editor.InsererMesure();
    case BarClear: return editor.ViderMesures();
    case BarCut: return copyOrCut(doc, host, dialogs, true);
    case BarCopy: return copyOrCut(doc, host, dialogs, false);
    // The host returns empty bytes when the clipboard holds none of the program's measures.
    case BarPaste: return pasteMeasures(doc, dialogs, host.baseFolder(), host.clipboardBytes());
    case BarTimeSignature: return editor.Signature();
    case BarKeySignature: return editor.ArmureTonalite();
    case BarRepeatOpen: return editor.BasculerRenvDeb();
    case BarRepeatClose: return editor.FinRepetition();
    case BarEndings: return editor.FinAlternative();
    case BarDouble: return editor.BasculerDoubleBarre();
    case BarMarker: return editor.EditerMarker();
    case TrackAdd: return editor.AjouterPiste();
    case TrackRemove: return editor.SupprimerPisteCourante();
    case TrackProperties: return editor.ProprietesPiste();
    case BarTempo: return editor.ChangerTempo();
    case MarkerList: return editor.ListerMarkers();
    case BarGoTo: return goToBar(doc, dialogs);
    case SongInformation: return editor.ProprietesPartition();
    }
    return false;
}

CommandState barState(const SongDocument& doc, const Command& c) {
    // With no measure at the cursor, every command gets a default-constructed state.
    const cMesure* m = doc.song().Mesure(doc.song().Curseur.Mesure);
    if (!m) return {};
    switch (static_cast<BarOp>(c.param)) {
    // These four rows are always enabled. They are checked by the measure's flag, or by a count
    // above zero for RenvFin and Repet.
    case BarRepeatOpen: return {true, m->RenvDeb};
    case BarRepeatClose: return {true, m->RenvFin > 0};
    case BarEndings: return {true, m->Repet > 0};
    case BarDouble: return {true, m->DoubleBarre};
    // Removing a track is enabled only while more than one track exists, so the last track cannot
    // be deleted. It never shows a check mark.
    case TrackRemove: return {doc.song().NbPistes() > 1, false};
    default: return {};
    }
}

}  // namespace tablo
