#pragma once

#include "app/mainwindow.h"

#include <QString>
#include <memory>

namespace fixtures {

// The main window started on a program folder, as the program starts, without saving on close.
inline std::unique_ptr<MainWindow> startedWindow(const QString& programFolder) {
    MainWindowOptions options;
    options.programFolder = programFolder;
    options.saveOnClose = false;
    auto window = std::make_unique<MainWindow>(std::move(options));
    window->startUp();
    return window;
}

} // namespace fixtures
