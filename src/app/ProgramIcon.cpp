#include "app/ProgramIcon.h"

// Resources of a static library are registered only when asked for by name.
static void RegisterProgramIcon() { Q_INIT_RESOURCE(ProgramIcon); }

namespace tablo {

QIcon ProgramIcon() {
    static const bool registered = (RegisterProgramIcon(), true);
    (void)registered;
    QIcon icon;
    for (const int size : {16, 24, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/icons/%1x%1/apps/tablomatic.png").arg(size), QSize(size, size));
    return icon;
}

}  // namespace tablo
