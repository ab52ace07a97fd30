/*
 * Applies a MIDI file's import steps to the open document and prepares its preview. Each import
 * stops playback before the song changes. The two steps that edit the song in place wrap the
 * change between the editor's `Ouvrir` and `Fermer` on the cursor's track, then lay the song out
 * again.
 */
#include "app/document/MidiImport.h"

#include <cmath>
#include <memory>

#include "app/document/SongDocument.h"
#include "sound/TempoTools.h"

namespace tablo {

BilanImport importQuickly(SongDocument& doc, ImportMidi& file, const OptionsImportMidi& options) {
    doc.stopPlayback();
    auto song = std::make_unique<cPartition>();
    const BilanImport bilan = file.ImportRapide(*song, options);
    doc.replaceWithImported(std::move(song));
    return bilan;
}

void importSignatures(SongDocument& doc, ImportMidi& file) {
    doc.stopPlayback();
    Editor& editor = doc.editor();
    editor.Ouvrir();
    file.ImporterSignatures(doc.song());
    editor.Fermer(1, doc.song().Curseur.Piste);
    doc.TempoModifie();
    doc.relayoutAll();
}

BilanImport importTicked(SongDocument& doc, ImportMidi& file, const OptionsImportMidi& options) {
    // With nothing ticked, it returns an empty result without stopping playback or opening an undo
    // step.
    if (!file.UneCochee()) return {};
    doc.stopPlayback();
    Editor& editor = doc.editor();
    editor.Ouvrir();
    const BilanImport bilan = file.ImporterCochees(doc.song(), options);
    editor.Fermer(1, doc.song().Curseur.Piste);
    doc.relayoutAll();
    return bilan;
}

std::vector<MessagePreview> previewMessages(const ImportMidi& file) {
    std::vector<MessagePreview> messages;
    // Channel 3, for instance, gets status 0xB3, controller 91, value 0, at time 0.
    for (std::uint8_t canal = 0; canal < 16; ++canal)
        messages.push_back({0, static_cast<std::uint8_t>(0xB0 | canal), 91, 0});
    for (const MessageApercu& m : file.MessagesApercu())
        messages.push_back({static_cast<std::int64_t>(std::llround(m.Temps)), m.Status, m.Data1, m.Data2});
    return messages;
}

int previewTempo(const ImportMidi& file) {
    // The first tempo is in microseconds per quarter note: 500000 gives 120 BPM, and 600000 gives
    // 100. The result is then clamped to the allowed range.
    return std::clamp(static_cast<int>(60'000'000 / file.PremierTempo()), TempoMin, TempoMax);
}

}  // namespace tablo
