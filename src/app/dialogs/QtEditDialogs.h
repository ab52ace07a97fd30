#pragma once

#include <functional>
#include <vector>

#include "model/edit/EditDialogs.h"

class QWidget;

namespace tablo {

class SongDocument;

// The edit dialogs of the window. The chord dialog opens over the cursor's track and beat; the
// dialogs not written yet answer as if cancelled.
class QtEditDialogs : public EditDialogs {
public:
    using Ecoute = std::function<void(const std::vector<int>& notes)>;

    // `parent`: the main window, over which the dialogs open. `ecouter`: plays MIDI notes at once
    // (the chord dialog's "Listen").
    QtEditDialogs(QWidget* parent, SongDocument& document, Ecoute ecouter = {});

    std::optional<cEffet_Bend> Bend(const cEffet_Bend*, double) override { return {}; }
    std::optional<cEffet_Bend> TremoloBar(const cEffet_Bend*, double) override { return {}; }
    std::optional<ChoixAppogiature> Appogiature(const cEffet_Appogiature&) override { return {}; }
    std::optional<ChoixTrille> Trille(const ChoixTrille&) override { return {}; }
    std::optional<ChoixBrush> Brush(const ChoixBrush&) override { return {}; }
    std::optional<std::string> Texte(const std::string&) override { return {}; }
    std::optional<ChoixDiagramme> Diagramme(const cDiagramme* actuel) override;
    std::optional<cTableMixEvent> TableMix(const cTableMixEvent*) override { return {}; }

private:
    QWidget* parent_;
    SongDocument& document_;
    Ecoute ecouter_;
};

}  // namespace tablo
