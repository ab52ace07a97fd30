#pragma once

#include <QWidget>

class QScrollBar;
class QToolButton;

namespace tablo {

class ScoreView;
class SongDocument;

// `RzPanel_Partition`: the score's paint area with its two scroll bars and the toggle that keeps
// the current bar in view while playing.
class ScoreArea : public QWidget {
    Q_OBJECT
public:
    explicit ScoreArea(SongDocument& doc, QWidget* parent = nullptr);

    ScoreView* view() const { return view_; }
    QToolButton* keepVisibleButton() const { return garderVisible_; }
    // Repaints, and sets the scroll bars from the layout.
    void refresh(bool everything);

private:
    void RegleBarres();
    void Defiler(bool vertical, int position);

    SongDocument& doc_;
    ScoreView* view_ = nullptr;            // owned by this widget
    QScrollBar* barreV_ = nullptr;         // ScrollBar_TablatureV
    QScrollBar* barreH_ = nullptr;         // ScrollBar_TablatureH
    QToolButton* garderVisible_ = nullptr; // SpeedButton_GarderLaMesureEnCoursVisiblePA
};

}  // namespace tablo
