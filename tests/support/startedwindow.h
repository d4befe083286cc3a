#pragma once

#include "app/mainwindow.h"
#include "platform/messages.h"
#include "support/fixtures.h"

#include <QFile>

#include <QString>
#include <gtest/gtest.h>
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

// The main window started on a copy of the shipped history and settings in `dir`.
inline std::unique_ptr<MainWindow> startedOnShippedHistory(const TempFolder& dir) {
    for (const QString& name : {QStringLiteral("Resources/Number.ini"), QStringLiteral("Resources/ParaSet.ini")}) {
        QFile file(shippedPath(name));
        if (!file.open(QIODevice::ReadOnly))
            return nullptr;
        dir.write(name, file.readAll());
    }
    return startedWindow(dir.root());
}

// A test on the main window started on the shipped history, its start-up messages (no network)
// answered quietly.
struct ShippedWindowTest : testing::Test {
    TempFolder dir;
    platform::ScriptedMessages script;
    std::unique_ptr<MainWindow> window;

    void SetUp() override {
        window = startedOnShippedHistory(dir);
        ASSERT_TRUE(window);
    }
};

} // namespace fixtures
