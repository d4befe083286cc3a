/*
 * Times start-up up to the shown main window. Each run uses a temporary program folder that holds
 * copies of the shipped settings, history and element pictures. Scripted messages keep any message
 * box from blocking an iteration.
 */
#include "app/mainwindow.h"
#include "platform/messages.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

// The start-up to the shown main window, with the shipped history and settings and no network.
static void BM_StartUp(benchmark::State& state) {
    QTemporaryDir folder;
    const QString shipped = QStringLiteral(SSQ_SOURCE_DIR "/resources/");
    QDir().mkpath(folder.filePath(QStringLiteral("Resources")));
    QDir().mkpath(folder.filePath(QStringLiteral("Pic/Element")));
    // Only these six files are copied, into the Resources and Pic/Element layout that the program
    // folder is expected to have.
    for (const char* file : {"Resources/Number.ini", "Resources/Setting.ini", "Resources/ParaSet.ini",
                             "Pic/Element/1.gif", "Pic/Element/2.gif", "Pic/Element/3.gif"})
        QFile::copy(shipped + QLatin1String(file), folder.filePath(QLatin1String(file)));
    platform::ScriptedMessages quiet;
    for (auto _ : state) {
        MainWindowOptions options;
        options.programFolder = folder.path();
        // With saving on close turned off, destroying the window leaves the copied files as they
        // were for the next iteration.
        options.saveOnClose = false;
        MainWindow window(std::move(options));
        window.startUp();
        window.show();
        // Processing events lets the show and first paint happen inside the timed iteration.
        QCoreApplication::processEvents();
    }
}
BENCHMARK(BM_StartUp)->Unit(benchmark::kMillisecond);
