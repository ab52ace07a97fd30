#pragma once

#include <QIcon>

namespace tablo {

// The program's icon in every size drawn for it, for its windows and task bar entry. The same
// pictures are installed into the desktop's icon theme under the name "tablomatic".
QIcon ProgramIcon();

}  // namespace tablo
