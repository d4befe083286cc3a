#pragma once

#include "app/mainwindow.h"
#include "platform/messages.h"
#include "support/fixtures.h"

#include <QFile>
#include <memory>

namespace fixtures {

// The program started offscreen on the three draws of "three-draws.ini" and the shipped
// "ParaSet.ini", in a folder of its own, with every message box answered quietly.
struct StartedProgram {
    TempFolder folder;
    platform::ScriptedMessages script;
    std::unique_ptr<MainWindow> window;

    StartedProgram() {
        QFile number(fixturePath(QStringLiteral("three-draws.ini")));
        QFile paraSet(shippedPath(QStringLiteral("Resources/ParaSet.ini")));
        number.open(QIODevice::ReadOnly);
        paraSet.open(QIODevice::ReadOnly);
        folder.write(QStringLiteral("Resources/Number.ini"), number.readAll());
        folder.write(QStringLiteral("Resources/ParaSet.ini"), paraSet.readAll());
        MainWindowOptions options;
        options.programFolder = folder.root();
        options.saveOnClose = false;
        window = std::make_unique<MainWindow>(std::move(options));
        window->startUp();
    }
};

} // namespace fixtures
