#pragma once

#include <QWidget>

#include <functional>
#include <memory>

#include "display/BoardMarks.h"

class QLabel;
class QMainWindow;
class QMenu;
class QToolBar;

namespace tablo {

class QtCanvas;
class SongDocument;

// What the views ask of the window around them.
struct BoardHost {
    std::function<void(QKeyEvent*)> passKey;   // typing goes on in the score
    std::function<void()> openScales;          // the scale window
    std::function<const GammeAffichee&()> scale;
};

// `TFFretBoard`: the neck of the cursor's track with the notes of its beat and of the display
// mode; a click enters or removes a note, the note under the mouse is named.
class FretboardView : public QWidget {
    Q_OBJECT
public:
    FretboardView(SongDocument& doc, BoardHost host, QWidget* parent = nullptr);
    ~FretboardView() override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }
    // Reads the song and the settings again; nothing while hidden.
    void refresh();
    // The view's current picture drawn on any canvas (tests, the benchmark).
    void draw(Canvas& canvas);
    // The picture's geometry for the cursor's track and the current style.
    GeometrieManche geometry() const;
    bool mirrored() const;

signals:
    void hovered(const QString& name);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    struct FondCle {
        int style = 0, cordes = 0, capo = 0;
        bool miroir = false;
        double ratio = 0;
        bool operator==(const FondCle&) const = default;
    };
    FondCle cle() const;
    const cPiste* track() const;

    SongDocument& doc_;
    BoardHost host_;
    std::unique_ptr<QtCanvas> fond_;
    FondCle fondCle_;
    std::unique_ptr<QtCanvas> ecran_;
};

// `TFKeyBoard`: seven octaves of a piano with the notes of the beat and of the display mode.
class KeyboardView : public QWidget {
    Q_OBJECT
public:
    KeyboardView(SongDocument& doc, BoardHost host, QWidget* parent = nullptr);
    ~KeyboardView() override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }
    void refresh();
    void draw(Canvas& canvas);

signals:
    void hovered(const QString& name);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    SongDocument& doc_;
    BoardHost host_;
    std::unique_ptr<QtCanvas> fond_;
    double fondRatio_ = 0;
    std::unique_ptr<QtCanvas> ecran_;
};

// The "Fretboard" and "Keyboard" tool bars: each view with its display menu, the fretboard's
// "<--->" and "Scales" buttons, and the label naming the note under the mouse.
class BoardToolbars : public QObject {
    Q_OBJECT
public:
    // The window owns the tool bars and this object.
    BoardToolbars(SongDocument& doc, BoardHost host, QMainWindow* window);
    QToolBar* fretboardBar() const { return fretBar_; }
    QToolBar* keyboardBar() const { return keyBar_; }
    FretboardView* fretboard() const { return fretboard_; }
    KeyboardView* keyboard() const { return keyboard_; }
    // Both views read the song again.
    void refresh();
    // The texts of the current language.
    void applyTexts();
    // Switches both views to their scale display (the scale window opens).
    void showScale();

private:
    void buildFretboardMenu();
    void buildKeyboardMenu();
    void syncMenus();

    QToolBar* fretBar_ = nullptr;
    QToolBar* keyBar_ = nullptr;
    FretboardView* fretboard_ = nullptr;
    KeyboardView* keyboard_ = nullptr;
    QMenu* fretMenu_ = nullptr;
    QMenu* keyMenu_ = nullptr;
    QLabel* fretName_ = nullptr;
    QLabel* keyName_ = nullptr;
    QAction* mirror_ = nullptr;
    QAction* fretScales_ = nullptr;
    QAction* keyScales_ = nullptr;
    QAction* fretDisplay_ = nullptr;
    QAction* keyDisplay_ = nullptr;
    BoardHost host_;
};

}  // namespace tablo
