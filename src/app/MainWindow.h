#pragma once

#include <QLabel>
#include <QMainWindow>

#include "model/Partition.h"

namespace tablo {

// The editor's window. For now it holds the current song and shows what it contains; the score
// view, commands and dialogs grow here.
class MainWindow : public QMainWindow {
public:
    MainWindow();
    ~MainWindow() override;
    // Opens a song file; a failure leaves a new empty song and shows the message.
    bool Ouvrir(const std::string& chemin);

private:
    void Rafraichir();

    cPartition partition_;
    QLabel* resume_ = nullptr;  // owned by the window
};

}  // namespace tablo
