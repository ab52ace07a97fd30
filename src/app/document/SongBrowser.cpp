/*
 * Keeps a folder's song rows and plays them through the document. BrowserList holds every row
 * found in `rows_` and, in `shown_`, the indices of the rows the filter keeps, in sorting order,
 * so `row(i)` and `size()` speak of shown positions only. SongBrowser opens the shown row chosen
 * through the document, then keeps either its summary or the reader's message. While listening, it
 * asks the hooks to stop and play around each change of song, and walks down the list on each
 * next-song notice.
 */
#include "app/document/SongBrowser.h"

#include <algorithm>

#include "app/document/SongDocument.h"
#include "config/FileMessage.h"

namespace tablo {

// ---------------------------------------------------------------- the list

void BrowserList::clear() {
    rows_.clear();
    shown_.clear();
}

size_t BrowserList::append(std::vector<cLigneList> rows) {
    size_t shown = 0;
    rows_.reserve(rows_.size() + rows.size());
    for (cLigneList& r : rows) {
        if (CorrespondAuFiltre(r, filter_)) {
            // The index pushed is the row's place once appended: with 3 rows held, a kept first
            // row of the batch is shown as index 3, at the end and unsorted until sort() runs.
            shown_.push_back(rows_.size());
            ++shown;
        }
        rows_.push_back(std::move(r));
    }
    return shown;
}

void BrowserList::clickHeader(int column) {
    if (column == column_) {
        ascending_ = !ascending_;
    } else {
        column_ = column;
        ascending_ = true;
    }
    sort();
}

void BrowserList::sort() {
    // The stable sort leaves equal rows in the order found, whichever the direction; descending
    // only flips the test to c > 0.
    std::stable_sort(shown_.begin(), shown_.end(), [this](size_t a, size_t b) {
        const int c = ComparerLignes(rows_[a], rows_[b], column_);
        return ascending_ ? c < 0 : c > 0;
    });
}

void BrowserList::setFilter(std::string text) {
    filter_ = std::move(text);
    // The shown rows are rebuilt from every row, so rows an earlier filter hid come back.
    shown_.clear();
    for (size_t i = 0; i < rows_.size(); ++i)
        if (CorrespondAuFiltre(rows_[i], filter_)) shown_.push_back(i);
    sort();
}

std::optional<size_t> BrowserList::find(const std::string& path) const {
    for (size_t i = 0; i < shown_.size(); ++i)
        if (row(i).Chemin() == path) return i;
    return std::nullopt;
}

// ---------------------------------------------------------------- selecting and listening

SongBrowser::SongBrowser(SongDocument& doc, BrowserList& list, BrowserHooks hooks)
    : doc_(doc), list_(list), hooks_(std::move(hooks)) {}

bool SongBrowser::open(size_t i) {
    // The row counts as selected even when it fails to open, so nextSong() goes on from it.
    selected_ = i;
    const std::string path = list_.row(i).Chemin();
    // The document keeps its song when the file cannot be read; the song read replaces it with
    // the cursor at the start and a fresh undo store.
    const ResultatFichier r = doc_.open(path);
    if (!r.ok) {
        summary_.reset();
        message_ = MessageFichier(path, r.cleMessage);
        return false;
    }
    message_.clear();
    summary_ = ResumeDe(doc_.song());
    return true;
}

bool SongBrowser::select(size_t i) {
    if (i >= list_.size()) return false;
    // Playing restarts only when the new row opened; after a failure the player stays stopped.
    if (listening_ && hooks_.stop) hooks_.stop();
    const bool opened = open(i);
    if (hooks_.opened) hooks_.opened();
    if (listening_ && opened && hooks_.play) hooks_.play();
    return opened;
}

void SongBrowser::followSelection(const std::string& path) {
    // An empty path clears the selection instead of searching for it.
    selected_ = path.empty() ? std::nullopt : list_.find(path);
}

void SongBrowser::setListening(bool on) {
    listening_ = on;
    if (hooks_.stop) hooks_.stop();
    if (on && hooks_.play) hooks_.play();
}

void SongBrowser::nextSong() {
    // On the last shown row the loop never runs, so listening ends there.
    if (!listening_ || !selected_) return;
    // A row that cannot be opened is passed over, so the songs after it are still heard.
    for (size_t next = *selected_ + 1; next < list_.size(); ++next) {
        if (hooks_.showRow) hooks_.showRow(next);
        if (select(next)) return;
    }
}

void SongBrowser::clearSummary() {
    summary_.reset();
    message_.clear();
}

}  // namespace tablo
