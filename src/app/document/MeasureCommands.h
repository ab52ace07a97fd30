#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "app/document/SongDocument.h"
#include "files/Clipboard.h"
#include "model/edit/MeasureDialogs.h"
#include "model/edit/MeasureEditor.h"

namespace tablo {

// The measure and track commands over a document: its song, undo store, edit protocol, view and
// clipboard song. Made per command, since the document's editor is replaced with its dialogs.
MeasureEditor measureEditor(SongDocument& doc, MeasureDialogs& dialogs);

// What a copy or a cut leaves for the system clipboard: the clipboard bytes (the private format)
// and the copied measures of the first copied track as text tablature.
struct CopiedMeasures {
    std::vector<std::uint8_t> bytes;
    std::string text;
};

// Copy and cut through the clipboard file of the base folder; on success the copied measures are
// returned for the system clipboard as well.
std::optional<CopiedMeasures> copyMeasures(SongDocument& doc, MeasureDialogs& dialogs, const std::string& base);
std::optional<CopiedMeasures> cutMeasures(SongDocument& doc, MeasureDialogs& dialogs, const std::string& base);
// Pastes the system clipboard's bytes when it holds measures of this program, else the clipboard
// file of the base folder.
bool pasteMeasures(SongDocument& doc, MeasureDialogs& dialogs, const std::string& base,
                   const std::vector<std::uint8_t>& systemBytes = {});

}  // namespace tablo
