#pragma once

#include "model/edit/ToolDialogs.h"

class QWidget;

namespace tablo {

// The tools menu's dialogs on screen: the let-ring, palm-mute and dynamic assistants, the
// transposition, the range of the automatic fingering, and the progress of the long runs.
class QtToolDialogs : public ToolDialogs {
public:
    explicit QtToolDialogs(QWidget* parent) : parent_(parent) {}

    std::optional<ChoixAssistant> Assistant(GenreAssistant genre, const ChoixAssistant& depart, int nbCordes,
                                            int nbMesures) override;
    std::optional<ChoixTransposition> Transposition() override;
    std::optional<ChoixPlacement> Placement(const ChoixPlacement& depart, int nbMesures) override;
    // A progress window that appears once the run has lasted 300 ms, with the wait cursor.
    Progression Progres() override;

private:
    QWidget* parent_;
};

}  // namespace tablo
