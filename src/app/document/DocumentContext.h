#pragma once

#include "model/SongContext.h"

namespace tablo {

class SongDocument;

// The model's context while a document is open: everything is answered by the context installed
// before (the program's settings, or a test's), except what only the document knows: which song
// is on screen, which note stands at a staff position, and whether playback runs. Installed for
// the document's life; the previous context comes back when it ends.
class DocumentContext : public SongContext {
public:
    explicit DocumentContext(const SongDocument& doc);
    ~DocumentContext() override;
    DocumentContext(const DocumentContext&) = delete;
    DocumentContext& operator=(const DocumentContext&) = delete;

    std::string trackWord() const override { return previous_->trackWord(); }
    std::string drumWord() const override { return previous_->drumWord(); }
    cInformations defaultInformation() const override { return previous_->defaultInformation(); }
    int defaultDynamic() const override { return previous_->defaultDynamic(); }
    bool autoBackupEnabled() const override { return previous_->autoBackupEnabled(); }
    int autoBackupEvery() const override { return previous_->autoBackupEvery(); }
    bool undoDisabled() const override { return previous_->undoDisabled(); }
    int undoLevels() const override { return previous_->undoLevels(); }
    int brushSpeed() const override { return previous_->brushSpeed(); }
    void setBrushSpeed(int v) override { previous_->setBrushSpeed(v); }
    void writeAutoBackup(const cPartition& song) override { previous_->writeAutoBackup(song); }
    void discardAutoBackup() override { previous_->discardAutoBackup(); }

    bool isCurrentSong(const cPartition& song) const override;
    bool playing() const override;
    int noteAtStaffPosition(const cPartition& song, int position) const override;

private:
    const SongDocument& doc_;
    SongContext* previous_;
};

}  // namespace tablo
