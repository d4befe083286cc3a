#pragma once

#include <QString>
#include <QStringList>

namespace platform {

// The desktop tools of the tool menu. Only programs from a fixed list are ever started: the
// Windows tool by its name, else the first of the desktop's own that is installed.
enum class DesktopTool { Calculator, TextEditor };

// The program names tried for a tool, in order.
QStringList desktopToolCandidates(DesktopTool tool);

// Starts the tool without waiting for it; false when none of its programs is installed or it did
// not start. Nothing is shown either way.
bool startDesktopTool(DesktopTool tool);

// Opens a web address in the default browser; only http and https addresses are opened, since the
// address comes from a downloaded settings file. Returns whether it was handed over.
bool openWebAddress(const QString& address);

} // namespace platform
