#pragma once

#include "app/mainwindow.h"

#include <QCommandLineOption>
#include <QList>
#include <QString>
#include <QTemporaryDir>
#include <memory>

class BallGrid;
class QCommandLineParser;
class QTextStream;
class QWidget;

// The tools run offscreen unless told otherwise; call before the application object is made.
void offscreenByDefault();

// Reports a tool's failure on the error output; returns the tool's exit code.
int toolFailure(const char* tool, const QString& message);

// The standard output the tools print on.
QTextStream& toolOutput();

// What the tools print of a control: its caption, the text of its box or the selected item of its
// list; empty for any other control.
QString controlText(const QWidget* w);
// "1" or "0" for a check box or an option as it is checked; empty for any other control.
QString checkedText(const QWidget* w);
// The picked numbers of a ball grid, ascending, as two digits separated by blanks.
QString picksText(const BallGrid& balls);

// The options every shrink-page tool takes and `ToolFolder::startShrinkTool` reads: --history and
// --condition.
QList<QCommandLineOption> shrinkToolOptions();

// A program folder of its own for the developer's tools, so that nothing of the build tree is
// written: a temporary folder holding the shipped "Setting.ini", "ParaSet.ini" and pictures that
// lie beside the tool.
class ToolFolder {
public:
    ToolFolder();

    QString path() const { return dir_.path(); }
    // Copies the file `from` over "Resources/`name`"; false when it cannot be read.
    bool put(const QString& from, const QString& name) const;
    // A main window on this folder that writes nothing when it closes, not started yet; its
    // look-ups read `year` as the clock's year, or today's when it is 0.
    std::unique_ptr<MainWindow> window(int year = 0) const;
    // The shrink page's tools: puts the --history file and, when that file exists, the --condition
    // file of the parser, then makes `started` window(), started (its own messages, none of the
    // tool's, answered quietly) and shown. The failure, or nothing.
    QString startShrinkTool(const QCommandLineParser& parser, std::unique_ptr<MainWindow>& started) const;

private:
    QTemporaryDir dir_;
};
