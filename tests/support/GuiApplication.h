#pragma once

#include <QApplication>

namespace tablo::test {

// The test program's application, made by its main() (tests run offscreen).
inline QApplication& Application() { return *static_cast<QApplication*>(QCoreApplication::instance()); }

}  // namespace tablo::test
