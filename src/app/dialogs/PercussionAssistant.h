#pragma once

#include <QWidget>

#include <functional>

class QCheckBox;
class QListWidget;
class QToolButton;

namespace tablo {

class SongDocument;

// What the percussion assistant asks of the main window.
struct PercussionHost {
    std::function<void(int key)> play;  // the sound alone, through the player's preview
    std::function<void()> entered;      // a note went in: the beat sounds, the score gets the keys
    std::function<void()> closed;       // the user closed the window: its command is unticked
};

// `TFBatterie`, the percussion assistant: the drum sounds by key in four columns, the "Use
// Electric Sounds when exist" box, and a drum kit seen from above with a button on each piece.
// A click on a sound plays it; a double click, Enter or a kit button enters it at the cursor of
// the drum track as one undo step.
class TFBatterie : public QWidget {
    Q_OBJECT
public:
    TFBatterie(SongDocument& doc, PercussionHost host, QWidget* parent = nullptr);

    QListWidget* liste() const { return liste_; }
    QCheckBox* electrique() const { return elec_; }
    // Button `BT_01` .. `BT_18`.
    QToolButton* bouton(int numero) const;
    // Enters key `touche` with the kit piece last pressed (0 from the list), then forgets the piece.
    void Entrer(int touche);
    // Kit button `numero`: its key (electric when ticked) is selected in the list and entered.
    void BoutonPresse(int numero);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int ToucheSelectionnee() const;

    SongDocument& doc_;
    PercussionHost host_;
    QListWidget* liste_ = nullptr;
    QCheckBox* elec_ = nullptr;
    QWidget* kit_ = nullptr;
    int piece_ = 0;  // the kit piece of the last button pressed
};

}  // namespace tablo
