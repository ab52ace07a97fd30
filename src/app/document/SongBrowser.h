#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "files/SongFolder.h"

namespace tablo {

class SongDocument;

// The browser's list: every row found, and the rows shown (those the filter keeps, in the
// sorting order). Rows arrive in batches while a scan runs; they are shown in the order found and
// sorted when the scan ends or a column header is clicked.
class BrowserList {
public:
    void clear();
    // Appends rows found; returns how many of them the filter shows (added at the end).
    size_t append(std::vector<cLigneList> rows);
    // `ColonneTri`/`TriCroissant`: a click on a header makes that column the sorting column,
    // ascending, or reverses the direction when it already is.
    void clickHeader(int column);
    // Sorts the shown rows by the present column and direction.
    void sort();
    void setFilter(std::string text);

    size_t size() const { return shown_.size(); }
    size_t total() const { return rows_.size(); }
    const cLigneList& row(size_t i) const { return rows_[shown_[i]]; }
    int column() const { return column_; }
    bool ascending() const { return ascending_; }
    const std::string& filter() const { return filter_; }
    // Where the row of that path is shown, if it is.
    std::optional<size_t> find(const std::string& path) const;

private:
    std::vector<cLigneList> rows_;
    std::vector<size_t> shown_;  // indices into rows_
    int column_ = ColonneNom;
    bool ascending_ = true;
    std::string filter_;
};

// What the browser asks of the window and the player around it.
struct BrowserHooks {
    std::function<void()> play;            // press the main play button
    std::function<void()> stop;            // `Lecture_Stop`
    std::function<void(size_t)> showRow;   // select, focus and scroll to a row the browser chose
    std::function<void()> opened;          // a row was opened (or failed to): the summary changed
};

// What selecting rows and listening do, without a window: the selected row opens as the current
// song with its summary; with `Ecouter` down it plays, and the player's next-song notice moves on
// to the row below.
//
// A file that cannot be opened leaves the song that was current as it is: its message goes to the
// summary and the status pane instead of a box, so listening through a folder never stops on a
// dialog; while listening the browser skips to the next row.
class SongBrowser {
public:
    SongBrowser(SongDocument& doc, BrowserList& list, BrowserHooks hooks);

    // Opens the shown row `i` as the current song. True when it opened.
    bool select(size_t i);
    std::optional<size_t> selected() const { return selected_; }
    // After the list changed (filter, sort, new folder): the selected row's new place, if shown.
    void followSelection(const std::string& path);
    void clearSelection() { selected_.reset(); }

    // The `Ecouter` toggle: stops, then plays the current song when it is down.
    void setListening(bool on);
    bool listening() const { return listening_; }
    // The player's next-song notice: the row below the selected one, opened and played.
    void nextSong();

    // The summary of the last song opened, or nothing after a failure or a new folder.
    const std::optional<ResumeChanson>& summary() const { return summary_; }
    void clearSummary();
    // The reader's message for the last row that could not be opened, else empty.
    const std::string& message() const { return message_; }

private:
    bool open(size_t i);

    SongDocument& doc_;
    BrowserList& list_;
    BrowserHooks hooks_;
    std::optional<size_t> selected_;
    bool listening_ = false;
    std::optional<ResumeChanson> summary_;
    std::string message_;
};

}  // namespace tablo
