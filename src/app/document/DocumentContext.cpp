#include "app/document/DocumentContext.h"

#include "app/document/SongDocument.h"

namespace tablo {

DocumentContext::DocumentContext(const SongDocument& doc) : doc_(doc), previous_(&songContext()) {
    setSongContext(this);
}

DocumentContext::~DocumentContext() {
    // Restores the context that was there before, unless another one was installed since.
    if (&songContext() == this) setSongContext(previous_);
}

bool DocumentContext::isCurrentSong(const cPartition& song) const { return &song == &doc_.song(); }

bool DocumentContext::playing() const { return doc_.playing(); }

int DocumentContext::noteAtStaffPosition(const cPartition& song, int position) const {
    // Only the shown song's notation is kept; another song (an undo snapshot) has no staff cursor.
    if (&song != &doc_.song()) return previous_->noteAtStaffPosition(song, position);
    return doc_.display().Notation().CordeALaPosition(song, position);
}

}  // namespace tablo
