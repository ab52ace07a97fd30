#pragma once

#include <QWidget>

#include <memory>

#include "app/commands/KeyMap.h"

class QKeyEvent;

namespace tablo {

class Canvas;
class QtCanvas;
class SongDocument;

// The score's paint area (`PaintBox_Partition`). It keeps the score in an off-screen image and
// repaints only the systems the layout marked, then shows the image. It takes the keyboard focus
// itself and hands every key of the score to the key map; keys that are shortcuts of commands
// reach their actions first.
class ScoreView : public QWidget {
    Q_OBJECT
public:
    explicit ScoreView(SongDocument& doc, QWidget* parent = nullptr);
    ~ScoreView() override;

    // Schedules a paint; `everything` redraws every system in sight instead of the changed ones.
    void refresh(bool everything);

    // The key of a Qt key event in the key map's terms.
    static EvenementTouche Traduire(const QKeyEvent& event);

signals:
    // The layout's scroll ranges or positions may have changed.
    void layoutChanged();
    // A right click while nothing plays: the score's pop-up menu.
    void contextMenuWanted(const QPoint& globalPos);
    // A double click on a beat (the cursor is on it): its chord dialog when it holds a chord.
    void beatDoubleClicked();

protected:
    bool event(QEvent* event) override;
    bool focusNextPrevChild(bool) override { return false; }
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    // Makes the off-screen images fit the widget and lays the score out again when it changed.
    bool Dimensionner();  // true when the size changed
    // Draws what the layout marked into the image; the part of the area that changed.
    QRect PeindreImage();

    SongDocument& doc_;
    std::unique_ptr<QtCanvas> ecran_;   // the whole score area
    std::unique_ptr<Canvas> portee_;     // one staff, drawn before it is copied into place
    bool enPeinture_ = false;
};

}  // namespace tablo
