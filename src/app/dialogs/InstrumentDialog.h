#pragma once

#include <QDialog>
#include <QTreeWidget>

#include <optional>

#include "sound/Instruments.h"

namespace tablo {

// `TFInstruments`: chooses a track's program, from the General MIDI family tree or a flat list.
class TFInstruments : public QDialog {
    Q_OBJECT
public:
    explicit TFInstruments(const ListeInstruments& liste, QWidget* parent = nullptr);

    // The program of the current item, or -1 when a family node (or nothing) is selected.
    int Programme() const;
    QTreeWidget* Arbre() const { return arbre_; }

    // Shows the dialog modally: the chosen program, or nothing on Cancel or without a program.
    static std::optional<int> Choisir(const ListeInstruments& liste, QWidget* parent);

private:
    QTreeWidget* arbre_ = nullptr;
};

}  // namespace tablo
