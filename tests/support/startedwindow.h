#pragma once

#include "app/mainwindow.h"
#include "platform/messages.h"
#include "support/fixtures.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <gtest/gtest.h>
#include <memory>

namespace fixtures {

// The main window started on a program folder, as the program starts; it saves on close only when
// the test reads what closing saves.
inline std::unique_ptr<MainWindow> startedWindow(const QString& programFolder, bool saveOnClose = false) {
    MainWindowOptions options;
    options.programFolder = programFolder;
    options.saveOnClose = saveOnClose;
    auto window = std::make_unique<MainWindow>(std::move(options));
    window->startUp();
    return window;
}

// Copies the shipped file `name` ("Resources/ParaSet.ini") into `dir`; false when it cannot be read.
inline bool copyShipped(const TempFolder& dir, const QString& name) {
    QFile file(shippedPath(name));
    if (!file.open(QIODevice::ReadOnly))
        return false;
    dir.write(name, file.readAll());
    return true;
}

// Three draws of 2012, as Number.ini holds them.
inline constexpr char kThreeDraws2012[] =
    "[History]\r\n2012040=01020304050607\r\n2012041=05101520253002\r\n2012042=03071219253309\r\n";

// The main window started in `dir` on the history `numberIni` and the shipped settings.
inline std::unique_ptr<MainWindow> startedOnDraws(const TempFolder& dir, const QByteArray& numberIni,
                                                  bool saveOnClose = false) {
    if (!copyShipped(dir, QStringLiteral("Resources/ParaSet.ini")))
        return nullptr;
    dir.write(QStringLiteral("Resources/Number.ini"), numberIni);
    return startedWindow(dir.root(), saveOnClose);
}

// The main window started on a copy of the shipped history and settings in `dir`.
inline std::unique_ptr<MainWindow> startedOnShippedHistory(const TempFolder& dir) {
    for (const QString& name : {QStringLiteral("Resources/Number.ini"), QStringLiteral("Resources/ParaSet.ini")})
        if (!copyShipped(dir, name))
            return nullptr;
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
