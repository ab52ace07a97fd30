#pragma once

#include <QIcon>

namespace tablo {

struct Command;

// The picture of a command: the desktop's icon theme for the usual actions (with a built-in
// fallback), and for the musical ones (durations, rests, tuplets, dynamics, effects) a picture
// drawn with the score's own music font, so that buttons look like the score. A null icon for
// commands that show their caption only.
QIcon commandIcon(const Command& command);

}  // namespace tablo
