#pragma once

#include <QApplication>

namespace tablo::test {

// The one QApplication of a test program, made on first use (tests run offscreen).
inline QApplication& Application() {
    static int argc = 1;
    static char nom[] = "gui_tests";
    static char* argv[] = {nom, nullptr};
    static QApplication app(argc, argv);
    return app;
}

}  // namespace tablo::test
