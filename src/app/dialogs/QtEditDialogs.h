#pragma once

#include <functional>
#include <vector>

#include "app/document/SongDocument.h"

class QWidget;

namespace tablo {

// The edit dialogs of the window. The chord dialog opens over the cursor's track and beat; the
// dialogs not written yet still answer as if cancelled.
class QtEditDialogs : public CancelledDialogs {
public:
    using Ecoute = std::function<void(const std::vector<int>& notes)>;

    // `parent`: the main window, over which the dialogs open. `ecouter`: plays MIDI notes at once
    // (the chord dialog's "Listen").
    QtEditDialogs(QWidget* parent, SongDocument& document, Ecoute ecouter = {});

    // OK also keeps the chord library in the settings; closing either way keeps "Listen" and the
    // search filter.
    std::optional<ChoixDiagramme> Diagramme(const cDiagramme* actuel) override;
    // `TFText`: the beat's text, at most 50 characters.
    std::optional<std::string> Texte(const std::string& actuel) override;

private:
    QWidget* parent_;
    SongDocument& document_;
    Ecoute ecouter_;
};

}  // namespace tablo
