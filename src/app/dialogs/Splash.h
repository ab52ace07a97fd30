#pragma once

#include <QSplashScreen>

#include <memory>

namespace tablo {

// The splash window shown while the main window is made; it closes itself once the window's first
// activation is over.
std::unique_ptr<QSplashScreen> MontrerSplash();

}  // namespace tablo
